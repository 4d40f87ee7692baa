#include "engine/Mesh.h"

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"

// {"center": [x, y, z], "size": [x, y, z], "shape": "sphere"} or with "parts": [{"shape",
// "center", "size", "euler", "material"}]: a unit cube about the origin unless given.
void Mesh::load(const nlohmann::json& record) {
    boundsCenter = Vec3::zero();
    boundsSize = Vec3::one();
    assetRecord::vec3(record, "center", boundsCenter);
    assetRecord::vec3(record, "size", boundsSize);
    shape = assetRecord::text(record, "shape", "cube");
    parts.clear();
    if (const nlohmann::json* list = assetRecord::member(record, "parts"); list && list->is_array())
        for (const nlohmann::json& p : *list) {
            if (!p.is_object()) continue;
            MeshPart part;
            part.shape = assetRecord::text(p, "shape", "cube");
            assetRecord::vec3(p, "center", part.center);
            assetRecord::vec3(p, "size", part.size);
            assetRecord::vec3(p, "euler", part.euler);
            part.material = assetRecord::whole(p, "material", 0);
            parts.push_back(part);
        }
}
