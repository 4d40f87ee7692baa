/*
 * Shows a supporting surface while one of its boxes is out and sets it at the height of that box's
 * lowest drawn corner. Visibility is settled every frame, while the recursive walk over the meshes
 * runs only when the box differs from the one remembered in under_.
 */
#include "shell/StageSurface.h"

#include <algorithm>
#include <limits>

#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"

namespace {

// The lowest world height of the drawn meshes at and under `o`.
float lowestDrawn(const Object& o) {
    // Infinity never wins a min, so objects that draw nothing leave the result alone, and update
    // can read it as nothing drawn.
    float lowest = std::numeric_limits<float>::infinity();
    if (!o.activeInHierarchy()) return lowest;
    const MeshRenderer* renderer = o.get<MeshRenderer>();
    const MeshFilter* filter = o.get<MeshFilter>();
    if (renderer && renderer->enabled() && filter && filter->mesh) {
        const Mesh& mesh = *filter->mesh;
        Mat4 toWorld = o.transform().localToWorld();
        auto corners = [&](const Mat4& boxToWorld) {
            for (int i = 0; i < 8; ++i) {
                // The three low bits of i choose the sign on each axis: i = 5 gives {0.5, -0.5,
                // 0.5}.
                Vec3 corner{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
                lowest = std::min(lowest, boxToWorld.multiplyPoint(corner).y);
            }
        };
        // The mesh's overall bounds count only when it has no parts.
        if (mesh.parts.empty()) corners(toWorld * Mat4::trs(mesh.boundsCenter, Quat::identity(), mesh.boundsSize));
        for (const MeshPart& p : mesh.parts) corners(toWorld * Mat4::trs(p.center, Quat::euler(p.euler), p.size));
    }
    for (const Object* child : o.children()) lowest = std::min(lowest, lowestDrawn(*child));
    return lowest;
}

}  // namespace

void StageSurface::update() {
    const ObjectRef* out = nullptr;
    // The loop does not stop at a match, so the last active box in the list wins.
    for (const ObjectRef& box : Boxes)
        if (box && box->activeInHierarchy()) out = &box;
    if (MeshRenderer* renderer = object().get<MeshRenderer>()) renderer->setEnabled(out != nullptr);
    // Placed once per box: the same box moving, or going and coming back, does not move the
    // surface again.
    if (!out || out->get() == under_.get()) return;
    under_ = *out;
    float lowest = lowestDrawn(**out);
    if (lowest == std::numeric_limits<float>::infinity()) return;
    Vec3 p = object().transform().position();
    object().transform().setPosition({p.x, lowest, p.z});
}

void StageSurface::bind(Binder<StageSurface>& b) { b.field("Boxes", &StageSurface::Boxes); }
