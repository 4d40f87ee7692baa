/*
 * Answers each query with a box: the mesh's bounds when a mesh is set, otherwise bounds around
 * center, carried into the world by the object's transform.
 */
#include "engine/MeshCollider.h"

#include <cmath>

#include "engine/Mesh.h"
#include "engine/Transform.h"

ColliderShape MeshCollider::shape() const {
    const Transform& t = transform();
    Quat rotation = t.rotation();
    Vec3 scale = t.lossyScale();
    Vec3 localCenter = mesh ? mesh->boundsCenter : center;
    Vec3 size = mesh ? mesh->boundsSize : bounds;
    ColliderShape s;
    s.center = t.transformPoint(localCenter);
    for (int i = 0; i < 3; ++i) {
        s.axes[i] = rotation * s.axes[i];
        // Half the size, as extents run from the centre to a face; fabs keeps a mirrored scale
        // from making them negative: size 2 at scale -3 gives 3.
        s.halfExtents[i] = std::fabs(size[i] * scale[i]) / 2;
    }
    return s;
}

float MeshCollider::localReach() const { return (mesh ? mesh->boundsCenter : center).length() + (mesh ? mesh->boundsSize : bounds).length() / 2; }

// kept is rewritten only on a difference, so a repeated call with nothing changed returns false.
bool MeshCollider::localBoxChanged(LocalBox& kept) const {
    LocalBox now{mesh ? mesh->boundsCenter : center, mesh ? mesh->boundsSize : bounds};
    if (now == kept) return false;
    kept = now;
    return true;
}

void MeshCollider::bind(Binder<MeshCollider>& b) {
    b.field<Vec3>("center", &MeshCollider::center);
    b.field("bounds", &MeshCollider::bounds);
    b.field("mesh", &MeshCollider::mesh);
    b.field<bool>("isTrigger", &MeshCollider::isTrigger);
}
