/*
 * Fills a sprite from its asset record and derives its world size; a missing rect or border counts
 * as zeros, and a malformed one is also reported.
 */
#include "engine/Sprite.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"

void Sprite::load(const nlohmann::json& record) {
    texture = assetRecord::text(record, "texture");
    // Reset first, so loading again does not keep the old rect when the record has none.
    rect = {};
    const nlohmann::json* r = assetRecord::member(record, "rect");
    if (r && r->is_array() && r->size() == 4) {
        float v[4];
        for (int i = 0; i < 4; ++i) v[i] = assetRecord::checked((*r)[i], "rect", 0, 0, 16384);
        rect = {v[0], v[1], v[2], v[3]};
    } else if (r) {
        assetRecord::problem("rect", "expected [x, y, width, height]");
    }
    std::fill(border, border + 4, 0.0f);
    const nlohmann::json* b = assetRecord::member(record, "border");
    if (b && b->is_array() && b->size() == 4) {
        for (int i = 0; i < 4; ++i) border[i] = assetRecord::checked((*b)[i], "border", 0, 0, 16384);
    } else if (b) {
        assetRecord::problem("border", "expected [left, bottom, right, top]");
    }
    // A scale of zero would give endless bounds.
    pixelsPerUnit = assetRecord::number(record, "pixelsPerUnit", 100, 0.001f, 1e6f);
}

// A rect 200 pixels wide at 100 pixels per unit is 2 units wide.
Vec2 Sprite::boundsSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
