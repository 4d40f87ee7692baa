/*
 * Fills a texture's fields from its JSON record.
 */
#include "engine/Texture.h"

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"

void Texture::load(const nlohmann::json& record) {
    width = assetRecord::whole(record, "width", 0, 0, 4096);
    height = assetRecord::whole(record, "height", 0, 0, 4096);
    file = assetRecord::text(record, "file");
    const nlohmann::json* p = assetRecord::member(record, "paint");
    // Kept as JSON text; a record without "paint" clears any earlier value.
    paint = p ? p->dump() : "";
    colour = assetRecord::colour(record, "colour", colour);
}
