/*
 * Turns the local centre and radius into a world-space sphere, and tells when they have changed.
 */
#include "engine/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

ColliderShape SphereCollider::shape() const {
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    ColliderShape s;
    s.sphere = true;
    s.center = t.transformPoint(center);
    // The sphere stays round under uneven scale: radius 0.5 with scale (2, -3, 1) gives 1.5.
    s.radius = std::fabs(radius) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return s;
}

float SphereCollider::localReach() const { return center.length() + std::fabs(radius); }

// Updates kept on a difference, so the same change is reported once.
bool SphereCollider::localBoxChanged(LocalBox& kept) const {
    LocalBox now{center, {radius, radius, radius}};
    if (now == kept) return false;
    kept = now;
    return true;
}

void SphereCollider::bind(Binder<SphereCollider>& b) {
    b.field<Vec3>("center", &SphereCollider::center);
    b.field("radius", &SphereCollider::radius);
    b.field<bool>("isTrigger", &SphereCollider::isTrigger);
}
