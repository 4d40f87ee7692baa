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

void Transform::setLocalRotation(Quat q) {
    localRotation_ = q;
    eulerValid_ = false;
}

Vec3 Transform::localEulerAngles() const {
    return eulerValid_ ? wrapAngles(localEuler_) : localRotation_.eulerAngles();
}

void Transform::setLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    eulerValid_ = true;
    localRotation_ = Quat::euler(e);
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quat q) {
    Transform* p = parent();
    setLocalRotation(p ? (p->rotation().inverse() * q).normalized() : q);
}

Vec3 Transform::eulerAngles() const {
    return parent() ? rotation().eulerAngles() : localEulerAngles();
}

void Transform::setEulerAngles(Vec3 e) {
    if (!parent()) {
        setLocalEulerAngles(e);
        return;
    }
    setRotation(Quat::euler(e));
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vec3::scale(p->lossyScale(), localScale_) : localScale_;
}

Mat4 Transform::localToWorld() const {
    Mat4 local = Mat4::trs(localPosition_, localRotation_.normalized(), localScale_);
    Transform* p = parent();
    return p ? p->localToWorld() * local : local;
}

void Transform::translate(Vec3 delta, Space space) {
    if (space == Space::Self) delta = rotation() * delta;
    setPosition(position() + delta);
}

void Transform::rotate(Vec3 euler, Space space) {
    Quat q = Quat::euler(euler);
    if (space == Space::Self) {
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
    setPosition(point + q * (position() - point));
    setRotation((q * rotation()).normalized());
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    Vec3 dir = target - position();
    if (dir.sqrLength() == 0) return;
    setRotation(Quat::lookRotation(dir, up));
}
