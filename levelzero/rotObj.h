#pragma once
#include "engine/Component.h"

// A disc turned about its world z axis by a pointer dragged over "MyHitArea".
class rotObj : public Component {
public:
    ObjectRef dummyPointer;
    ObjectRef disc;
    bool mouseIsUp = true;

    void update() override;

    static void bind(Binder<rotObj>& b);

private:
    float pointerStart_ = 0;
    float discStart_ = 0;
};
