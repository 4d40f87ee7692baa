#pragma once
#include "engine/Component.h"

// While held, the pointer's movement drives its rigid body over the ground plane.
class moveByMouse : public Component {
public:
    void update() override;
    void onPointerDown() override { held_ = true; }
    void onPointerUp() override { held_ = false; }

    static void bind(Binder<moveByMouse>&) {}

private:
    bool held_ = false;
};
