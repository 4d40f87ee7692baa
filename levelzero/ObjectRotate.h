#pragma once
#include "engine/Component.h"

// While held, turns about the screen's axis toward the pointer.
class ObjectRotate : public Component {
public:
    bool mdown = false;

    void onPointerDown() override { mdown = true; }
    void onPointerUp() override { mdown = false; }
    void update() override;

    static void bind(Binder<ObjectRotate>& b) { b.field("mdown", &ObjectRotate::mdown); }
};
