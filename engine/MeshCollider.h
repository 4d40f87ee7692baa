#pragma once
#include "engine/Collider.h"

class Mesh;

// Meshes carry no geometry here: the collider is the box of the mesh's bounds, or of
// "bounds" around center when no mesh is given.
class MeshCollider : public Collider {
public:
    Mesh* mesh = nullptr;
    Vec3 bounds = Vec3::one();

    ColliderShape shape() const override;
    float localReach() const override;
    bool localBoxChanged(LocalBox& kept) const override;
    static void bind(Binder<MeshCollider>& b);
};
