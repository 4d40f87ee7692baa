#pragma once
#include "engine/Collider.h"

// A sphere around center; the object's largest scale axis scales the radius.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ColliderShape shape() const override;
    float localReach() const override;
    bool localBoxChanged(LocalBox& kept) const override;
    static void bind(Binder<SphereCollider>& b);
};
