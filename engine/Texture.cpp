#include "engine/Texture.h"

#include "engine/AssetRecord.h"

void Texture::load(const nlohmann::json& record) {
    width = assetRecord::whole(record, "width", 0);
    height = assetRecord::whole(record, "height", 0);
}
