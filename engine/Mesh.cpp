#include "engine/Mesh.h"

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"

namespace {
// Within this many units of the origin; beyond it a mesh is a slip in the data.
constexpr float kReach = 1e5f;

std::string shapeOf(const nlohmann::json& record) {
    std::string shape = assetRecord::text(record, "shape", "cube");
    for (const char* known : {"cube", "sphere", "cylinder", "capsule", "plane", "quad"})
        if (shape == known) return shape;
    assetRecord::problem("shape", "unknown shape \"" + shape + "\"; a cube used");
    return "cube";
}
}  // namespace

// {"center": [x, y, z], "size": [x, y, z], "shape": "sphere"} or with "parts": [{"shape",
// "center", "size", "euler", "material"}]: a unit cube about the origin unless given.
void Mesh::load(const nlohmann::json& record) {
    boundsCenter = Vec3::zero();
    boundsSize = Vec3::one();
    assetRecord::vec3(record, "center", boundsCenter, kReach);
    assetRecord::vec3(record, "size", boundsSize, kReach);
    shape = shapeOf(record);
    parts.clear();
    const nlohmann::json* list = assetRecord::member(record, "parts");
    if (!list) return;
    if (!list->is_array()) return assetRecord::problem("parts", "expected a list of parts");
    for (const nlohmann::json& p : *list) {
        if (!p.is_object()) {
            assetRecord::problem("parts", "each part is an object");
            continue;
        }
        MeshPart part;
        part.shape = shapeOf(p);
        assetRecord::vec3(p, "center", part.center, kReach);
        assetRecord::vec3(p, "size", part.size, kReach);
        assetRecord::vec3(p, "euler", part.euler, kReach);
        part.material = assetRecord::whole(p, "material", 0, 0, 255);
        parts.push_back(part);
    }
}
