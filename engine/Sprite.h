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
};
