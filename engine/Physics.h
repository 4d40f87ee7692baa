#pragma once
#include <cmath>
#include <optional>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/Handle.h"
#include "engine/MeshCollider.h"
#include "engine/Ray.h"
#include "engine/RayGrid.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"

class World;
class Object;

// Colliders, rays, probes, triggers and rigid bodies. Rays and probes ignore triggers and
// any collider the ray starts inside.
class Physics {
public:
    static constexpr Vec3 gravity{0, -9.81f, 0};

    explicit Physics(World& world) : world_(world) {}
    // Bodies move, then trigger exits, trigger enters and collision enters go out.
    void step(float delta);

    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = INFINITY, unsigned layerMask = ~0u) const;
    // The ray from a screen point through the main camera; no hit without a main camera.
    std::optional<RaycastHit> raycastFromScreen(Vec2 screenPoint, float maxDistance = INFINITY) const;
    std::optional<RaycastHit> linecast(Vec3 from, Vec3 to, unsigned layerMask = ~0u) const;
    // Nearest first, each collider once.
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = INFINITY, unsigned layerMask = ~0u) const;

    // Registration order, which settles ties and the order events go out in.
    const std::vector<Collider*>& colliders() const { return colliders_; }

    // Called by colliders and bodies as they are enabled and disabled.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);

private:
    struct TriggerPair {
        ComponentRef a, b;
        Collider* rawA;
        Collider* rawB;
    };
    struct Contact {
        Collider* mine;
        Collider* other;
    };
    struct PendingCollision {
        ComponentRef body, mine, other;
        Vec3 point;
    };

    void moveBodies(float delta, std::vector<PendingCollision>& collisions);
    bool moveAlongAxis(Rigidbody& body, int axis, float amount, std::vector<Contact>& touched);
    void updateTriggers();
    void findTriggerPairs(std::vector<TriggerPair>& pairs);

    World& world_;
    std::vector<Collider*> colliders_;
    mutable RayGrid rayGrid_;  // in step with colliders_
    std::vector<Rigidbody*> bodies_;
    std::vector<TriggerPair> triggerPairs_;
    // Scratch of updateTriggers, kept to spare the heap: the colliders in physics, their
    // solids with world boxes around them, their order along x, the overlapping pairs.
    struct Placed {
        ColliderShape shape;
        Vec3 low, high;
    };
    std::vector<Collider*> live_;
    std::vector<Placed> placed_;
    std::vector<int> sweep_;
    std::vector<std::pair<int, int>> overlapping_;
};
