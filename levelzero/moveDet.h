#pragma once
#include "engine/Component.h"

// A part slid along its own x axis by the pointer; it springs back after every release until
// it reaches `target1`, which it then destroys, and runs on to `target2`.
class moveDet : public Component {
public:
    float speed = 2.5f;
    ObjectRef target1;
    ObjectRef target2;

    void start() override;
    void update() override;
    void onPointerDown() override { held_ = true; }
    void onPointerUp() override { held_ = false; }
    void onTriggerEnter(Collider& other) override;

    static void bind(Binder<moveDet>& b);

private:
    Vec3 startPosition_;
    bool held_ = false;
    bool done_ = false;
    bool returning_ = false;
};
