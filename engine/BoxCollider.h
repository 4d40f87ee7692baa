#pragma once
#include "engine/Collider.h"

// An oriented box: size around center, turned and scaled with the object.
class BoxCollider : public Collider {
public:
    Vec3 size = Vec3::one();

    ColliderShape shape() const override;
    float localReach() const override;
    bool localBoxChanged(LocalBox& kept) const override;
    static void bind(Binder<BoxCollider>& b);
};
