#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class Collider;

// What a collision enter reports: the other side's collider and object, and a contact point.
struct Collision {
    Collider* collider = nullptr;
    Object* object = nullptr;
    Vec3 point;
};

// Moves its object by its velocity each physics step, under gravity unless switched off,
// and stops on the first non-trigger collider it meets.
class Rigidbody : public Component {
public:
    bool useGravity = true;
    bool isKinematic = false;
    Vec3 velocity;
    float mass = 1;

    bool registered() const { return registered_; }  // enabled on an active object

    void onEnable() override;
    void onDisable() override;
    static void bind(Binder<Rigidbody>& b);

private:
    friend class Physics;
    std::vector<ComponentRef> contacts_;  // colliders it rests against, for collision enters
    bool registered_ = false;
};
