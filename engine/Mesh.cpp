#include "engine/Mesh.h"

#include "engine/AssetRecord.h"

// {"center": [x, y, z], "size": [x, y, z]}: a unit cube about the origin unless given.
void Mesh::load(const nlohmann::json& record) {
    boundsCenter = Vec3::zero();
    boundsSize = Vec3::one();
    assetRecord::vec3(record, "center", boundsCenter);
    assetRecord::vec3(record, "size", boundsSize);
}
