#pragma once
#include "engine/Component.h"

// Swings its object round and up and down with game time.
class CameraMove : public Component {
public:
    void update() override;

    static void bind(Binder<CameraMove>&) {}
};
