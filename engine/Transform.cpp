/*
 * Stores local values and derives world values from them through the parents on demand. Setters
 * change the local values, converting world input into the parent's space first, and then call
 * changed(), which marks this transform and its descendants stale. World getters call refresh()
 * when stale, so several writes in a row cost one recomputation at the next read.
 */
#include "engine/Transform.h"

#include "engine/Object.h"

namespace {
Vec3 wrapAngles(Vec3 e) {
    return {mathf::repeat(e.x, 360), mathf::repeat(e.y, 360), mathf::repeat(e.z, 360)};
}
}  // namespace

Transform* Transform::parent() const {
    Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::changed() {
    if (stale_) return;  // and so is everything below
    stale_ = true;
    ++version_;
    for (Object* child : owner_.children()) child->transform().changed();
}

// The same sums as working each value out through the parents on every read, so a cached
// value equals a fresh one bit for bit.
void Transform::refresh() const {
    Transform* p = parent();
    // The parent goes first: its cached values are used below, and a fresh child under a stale
    // parent would be missed by changed(), which stops at a stale transform.
    if (p && p->stale_) p->refresh();
    Mat4 local = Mat4::trs(localPosition_, localRotation_.normalized(), localScale_);
    if (p) {
        position_ = p->localToWorld_.multiplyPoint(localPosition_);
        rotation_ = (p->rotation_ * localRotation_).normalized();
        lossyScale_ = Vec3::scale(p->lossyScale_, localScale_);
        localToWorld_ = p->localToWorld_ * local;
    } else {
        position_ = localPosition_;
        rotation_ = localRotation_;
        lossyScale_ = localScale_;
        localToWorld_ = local;
    }
    stale_ = false;
    // The inverse waits for worldToLocal(), so reading a position needs no matrix inversion.
    inverseStale_ = true;
}

void Transform::setLocalRotation(Quat q) {
    localRotation_ = q;
    eulerValid_ = false;
    changed();
}

// Angles last written as Euler come back wrapped, so 370 reads as 10; after a quaternion write
// they are worked out from the rotation.
Vec3 Transform::localEulerAngles() const {
    return eulerValid_ ? wrapAngles(localEuler_) : localRotation_.eulerAngles();
}

void Transform::setLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    eulerValid_ = true;
    localRotation_ = Quat::euler(e);
    changed();
}

Vec3 Transform::position() const {
    if (stale_) refresh();
    return position_;
}

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
    changed();
}

Quat Transform::rotation() const {
    if (stale_) refresh();
    return rotation_;
}

void Transform::setRotation(Quat q) {
    Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    setLocalRotation(p ? (p->rotation().inverse() * q).normalized() : q);
}

Vec3 Transform::eulerAngles() const {
    return parent() ? rotation().eulerAngles() : localEulerAngles();
}

void Transform::setEulerAngles(Vec3 e) {
    // Without a parent, world and local angles are the same, so they are kept as written instead
    // of passing through a quaternion.
    if (!parent()) {
        setLocalEulerAngles(e);
        return;
    }
    setRotation(Quat::euler(e));
}

Vec3 Transform::lossyScale() const {
    if (stale_) refresh();
    return lossyScale_;
}

const Mat4& Transform::localToWorld() const {
    if (stale_) refresh();
    return localToWorld_;
}

const Mat4& Transform::worldToLocal() const {
    if (stale_) refresh();
    if (inverseStale_) {
        worldToLocal_ = localToWorld_.inverse();
        inverseStale_ = false;
    }
    return worldToLocal_;
}

void Transform::translate(Vec3 delta, Space space) {
    if (space == Space::Self) delta = rotation() * delta;
    setPosition(position() + delta);
}

void Transform::rotate(Vec3 euler, Space space) {
    Quat q = Quat::euler(euler);
    if (space == Space::Self) {
        // On the right, q turns about the transform's own axes; on the left, as below, about the
        // world's.
        setLocalRotation((localRotation_ * q).normalized());
    } else {
        setRotation((q * rotation()).normalized());
    }
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    Quat q = Quat::angleAxis(degrees, axis);
    if (space == Space::Self) {
        setLocalRotation((localRotation_ * q).normalized());
    } else {
        setRotation((q * rotation()).normalized());
    }
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat q = Quat::angleAxis(degrees, axis);
    // The offset from the point is turned, then added back: from (3,0,0), 180 degrees about y
    // around (1,0,0) gives (-1,0,0).
    setPosition(point + q * (position() - point));
    setRotation((q * rotation()).normalized());
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    Vec3 dir = target - position();
    // A target at the position itself gives no direction, so the rotation stays.
    if (dir.sqrLength() == 0) return;
    setRotation(Quat::lookRotation(dir, up));
}
