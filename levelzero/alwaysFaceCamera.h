#pragma once
#include "engine/Component.h"

// Keeps facing the main camera.
class alwaysFaceCamera : public Component {
public:
    void start() override;
    void update() override;

    static void bind(Binder<alwaysFaceCamera>&) {}

private:
    ObjectRef camera_;
};
