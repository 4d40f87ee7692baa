#include "engine/BoxCollider.h"

#include <cmath>

#include "engine/Transform.h"

ColliderShape BoxCollider::shape() const {
    const Transform& t = transform();
    Quat rotation = t.rotation();
    Vec3 scale = t.lossyScale();
    ColliderShape s;
    s.center = t.transformPoint(center);
    for (int i = 0; i < 3; ++i) {
        s.axes[i] = rotation * s.axes[i];
        s.halfExtents[i] = std::fabs(size[i] * scale[i]) / 2;
    }
    return s;
}

void BoxCollider::bind(Binder<BoxCollider>& b) {
    b.field<Vec3>("center", &BoxCollider::center);
    b.field("size", &BoxCollider::size);
    b.field<bool>("isTrigger", &BoxCollider::isTrigger);
}
