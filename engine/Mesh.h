#pragma once
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Math.h"

// One primitive of a composite mesh, fitted into its own box in the mesh's space.
struct MeshPart {
    std::string shape = "cube";
    Vec3 center;
    Vec3 size = Vec3::one();
    Vec3 euler;
    int material = 0;  // index into the renderer's materials
};

// Geometry by name: its local bounds, and the primitive shape or parts drawn in them.
class Mesh : public Asset {
public:
    static constexpr const char* kind = "mesh";
    explicit Mesh(std::string name_) : Asset(std::move(name_)) {}
    void load(const nlohmann::json& record) override;

    Vec3 boundsCenter;
    Vec3 boundsSize = Vec3::one();
    std::string shape = "cube";  // cube, sphere, cylinder, capsule, plane or quad, fitted to the bounds
    std::vector<MeshPart> parts;  // when given, drawn instead of the shape
};
