/*
 * Gives the box in world space for ray tests, plus the local measures that help decide when it
 * must be looked at again. shape() is worked out afresh from the transform at each call and keeps
 * nothing.
 */
#include "engine/BoxCollider.h"

#include <cmath>

#include "engine/Transform.h"

ColliderShape BoxCollider::shape() const {
    // Called for every collider on every ray: the axes come straight from the rotation's
    // matrix columns, with one normalisation.
    const Transform& t = transform();
    // The matrix formulas below hold only for a unit quaternion.
    Quat q = t.rotation().normalized();
    Vec3 scale = t.lossyScale();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    ColliderShape s;
    // Where the object's x axis points in the world. A quarter turn about y has y = w = 0.707, so
    // yy = wy = 0.5 and this gives (0, 0, -1).
    s.axes[0] = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)};
    s.axes[1] = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)};
    s.axes[2] = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)};
    Vec3 scaled = Vec3::scale(center, scale);
    s.center = t.position() + s.axes[0] * scaled.x + s.axes[1] * scaled.y + s.axes[2] * scaled.z;
    // The absolute value lets a mirrored object keep a proper box: size 2 at scale -3 gives a half
    // extent of 3.
    for (int i = 0; i < 3; ++i) s.halfExtents[i] = std::fabs(size[i] * scale[i]) / 2;
    return s;
}

// No corner is farther from the object's origin than this, before scaling: center (0, 1, 0) with
// size (2, 2, 1) gives 1 + 3 / 2 = 2.5.
float BoxCollider::localReach() const { return center.length() + size.length() / 2; }

bool BoxCollider::localBoxChanged(LocalBox& kept) const {
    LocalBox now{center, size};
    if (now == kept) return false;
    // Updates the caller's copy, so one change is reported once to each holder of a copy.
    kept = now;
    return true;
}

void BoxCollider::bind(Binder<BoxCollider>& b) {
    // The type is spelled out for members inherited from Collider: their pointers are of type
    // Collider::*, from which the compiler cannot deduce F for a BoxCollider binder.
    b.field<Vec3>("center", &BoxCollider::center);
    b.field("size", &BoxCollider::size);
    b.field<bool>("isTrigger", &BoxCollider::isTrigger);
}
