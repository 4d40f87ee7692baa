#include "engine/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"

void Sprite::load(const nlohmann::json& record) {
    texture = assetRecord::text(record, "texture");
    rect = {};
    const nlohmann::json* r = assetRecord::member(record, "rect");
    if (r && r->is_array() && r->size() == 4) {
        float v[4];
        for (int i = 0; i < 4; ++i) v[i] = (*r)[i].is_number() ? (*r)[i].get<float>() : 0.0f;
        rect = {v[0], v[1], v[2], v[3]};
    }
    // A scale of zero or less would give endless bounds; such data keeps the default.
    float ppu = assetRecord::number(record, "pixelsPerUnit", 100);
    pixelsPerUnit = ppu > 0 ? ppu : 100;
}

Vec2 Sprite::boundsSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
