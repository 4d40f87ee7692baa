#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// A seeded field over a picture, 0..1 at each pixel, that tiles: it runs on from the right edge
// into the left and from the bottom into the top, so a texture painted with it repeats without
// a seam. The same entries paint the same field on every machine.
class Pattern {
public:
    // From a fill's "pattern" entries (the painter's header lists them); none when the kind is
    // unknown. A problem is told to the record check in force, named from `where`.
    static std::optional<Pattern> from(const nlohmann::json& fill, int width, int height, const std::string& where);

    float at(float x, float y) const;  // x, y in pixels
    long long cost() const;            // work a pixel, about that of painting one flat

private:
    enum class Kind { Noise, Rings, Cells };

    float fbm(float u, float v) const;  // u, v across the picture, 0..1
    float cells(float u, float v) const;

    Kind kind_ = Kind::Noise;
    float width_ = 1, height_ = 1;
    int cellsX_ = 4, cellsY_ = 4;  // across the picture, at the coarsest octave
    int octaves_ = 4;
    float gain_ = 0.5f;
    std::uint32_t seed_ = 0;
    int rings_ = 8;
    float warp_ = 0.5f;
    bool edges_ = false;
    float low_ = 0, high_ = 1;
};
