#pragma once
#include "engine/Component.h"

// A push button of box 12 that only reports itself to the controller.
class butPress : public Component {
public:
    ObjectRef Box;  // the root with Level_sb2

    void onPointerDown() override;

    static void bind(Binder<butPress>& b);
};
