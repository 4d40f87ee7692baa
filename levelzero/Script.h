#pragma once
#include "engine/Component.h"

// A disc turned about its world up axis by a pointer dragged over "MyHitArea".
class Script : public Component {
public:
    ObjectRef dummyPointer;
    ObjectRef disc;
    bool mouseIsUp = true;

    void update() override;
    virtual void Main() {}

    static void bind(Binder<Script>& b);

private:
    float pointerStart_ = 0;
    float discStart_ = 0;
};
