#pragma once
#include "engine/Component.h"

// A slider pushed toward `target1` while held, sliding back when let go; once it has
// reached `target1` it runs on to `target2`.
class BackAndForward : public Component {
public:
    float speed = 2.5f;
    ObjectRef target1;
    ObjectRef target2;

    void start() override;
    void update() override;
    void onPointerDown() override { held_ = true; }
    void onPointerUp() override { held_ = false; }
    void onTriggerEnter(Collider& other) override;

    static void bind(Binder<BackAndForward>& b);

private:
    Vec3 startPosition_;
    bool held_ = false;
    bool done_ = false;
};
