#pragma once
#include "engine/Asset.h"
#include "engine/Math.h"

// Where a sprite sits in its texture, in texture pixels (origin bottom left).
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// A rectangle of a texture drawn as a quad; its world size is the rect over pixelsPerUnit.
class Sprite : public Asset {
public:
    static constexpr const char* kind = "sprite";
    explicit Sprite(std::string name_) : Asset(std::move(name_)) {}
    void load(const nlohmann::json& record) override;

    // Size in world units of the quad the sprite is drawn on.
    Vec2 boundsSize() const;

    std::string texture;  // the texture's asset name
    PixelRect rect;
    float pixelsPerUnit = 100;
    // Pixels of the rect's left, bottom, right and top edges that keep their size when a screen
    // element stretches the sprite: a frame drawn in nine parts. All 0: stretched whole.
    float border[4] = {0, 0, 0, 0};
    bool sliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};
