#pragma once
#include "engine/Component.h"

// A push button of a box: a release over it presses the button of the box root `Box`.
class OneClickButton : public Component {
public:
    ObjectRef Box;

    void onPointerUpAsButton() override;

    static void bind(Binder<OneClickButton>& b);
};
