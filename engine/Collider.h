#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ray.h"

// A collider's solid in world space: an oriented box, or a sphere.
struct ColliderShape {
    bool sphere = false;
    Vec3 center;
    Vec3 axes[3] = {Vec3::right(), Vec3::up(), Vec3::forward()};  // box: unit axes
    Vec3 halfExtents;                                               // box
    float radius = 0;                                               // sphere
};

// A world box holding the solid, a little large so that rounding never loses a touch; a
// solid that is not finite anywhere reaches everywhere.
void boxAround(const ColliderShape& s, Vec3& low, Vec3& high);

// A collider's own values its solid is made from, besides its transform.
struct LocalBox {
    Vec3 center;
    Vec3 size;
    bool operator==(const LocalBox&) const = default;
};

// Base of box, sphere and mesh colliders. Only enabled colliders of active objects take
// part in physics; they register with Physics while enabled.
class Collider : public Component {
public:
    Vec3 center;  // local
    bool isTrigger = false;

    virtual ColliderShape shape() const = 0;
    // The radius, in local units, of a sphere about the local origin that holds the collider.
    virtual float localReach() const = 0;
    // Whether the local box differs from kept, which then takes the new one; asked for every
    // collider before every ray, so it reads the fields in place.
    virtual bool localBoxChanged(LocalBox& kept) const = 0;
    // Whether a ray can touch the collider at all: a cheap test before the exact one.
    bool mayHit(const Ray& ray, float maxDistance) const;

    // Where the ray enters this solid within maxDistance; nothing when it starts inside.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance) const;
    // Solids sharing some volume; touching faces do not count.
    bool overlaps(const Collider& other) const;
    static bool overlap(const ColliderShape& a, const ColliderShape& b);
    Vec3 closestPoint(Vec3 point) const;
    // Registered and not on an object waiting to be destroyed.
    bool inPhysics() const;

    void onEnable() override;
    void onDisable() override;

private:
    bool registered_ = false;
    // How far the transforms above stretch the reach, as of the transform's version below.
    mutable unsigned long placedVersion_ = ~0ul;
    mutable float placedScale_ = 1;
};
