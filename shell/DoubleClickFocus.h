#pragma once
#include "engine/Component.h"

// On a focus point: two releases over its collider less than 0.3 s apart ask the box to focus it.
class DoubleClickFocus : public Component {
public:
    ObjectRef Box;
    float doubleClickStart = 0;

    void onPointerUpAsButton() override;
    void OnDoubleClick();

    static void bind(Binder<DoubleClickFocus>& b);
};
