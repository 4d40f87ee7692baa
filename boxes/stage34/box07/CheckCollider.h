#pragma once
#include "engine/Component.h"

// A bar zone: tells the box which symbol lies inside it, or "null" once one leaves.
class CheckCollider : public Component {
public:
    ObjectRef LevelScr;
    int bar = 0;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    static void bind(Binder<CheckCollider>& b);

private:
    void report(const std::string& symbol);
};
