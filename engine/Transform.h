#pragma once
#include "engine/Math.h"

class Object;

enum class Space { Self, World };

// Keeps local values exactly as written; world values are derived through the parents and
// kept until a local value on the way up changes.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Object& object() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        changed();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(Vec3 e);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        changed();
    }

    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 e);
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    const Mat4& localToWorld() const;
    const Mat4& worldToLocal() const;
    Vec3 transformPoint(Vec3 p) const { return localToWorld().multiplyPoint(p); }
    Vec3 inverseTransformPoint(Vec3 p) const { return worldToLocal().multiplyPoint(p); }
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(Vec3 d) const { return rotation().inverse() * d; }

    void translate(Vec3 delta, Space space = Space::Self);
    void rotate(Vec3 euler, Space space = Space::Self);
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    void lookAt(Vec3 target, Vec3 up = Vec3::up());

    // Counts the changes of this transform's world values; equal counts, equal values.
    unsigned long version() const { return version_; }

private:
    friend class Object;
    void changed();  // a local value or the parent changed: this and everything below
    Object& owner_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
    Vec3 localEuler_;        // last Euler angles written, read back unchanged
    bool eulerValid_ = true;  // false once a non-Euler write replaced the rotation

    // World values, worked out from the parent's. Whenever one is stale, so are the values of
    // everything below it.
    void refresh() const;
    mutable bool stale_ = true;
    mutable bool inverseStale_ = true;
    mutable unsigned long version_ = 0;
    mutable Vec3 position_;
    mutable Quat rotation_;
    mutable Vec3 lossyScale_;
    mutable Mat4 localToWorld_;
    mutable Mat4 worldToLocal_;
};
