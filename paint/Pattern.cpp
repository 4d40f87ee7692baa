/*
 * Computes seeded fields that repeat with the picture and serve as the mix between two colours.
 * Pattern::from reads the settings once; at() then turns pixel coordinates into fractions of the
 * picture, evaluates one of three fields and spreads the low to high range over 0..1. Randomness
 * comes from hashing lattice coordinates with the seed, so evaluation changes no state and pixels
 * may be asked for in any order. Lattice coordinates are wrapped at whole cell counts before
 * hashing, which is what makes opposite edges meet.
 */
#include "paint/Pattern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"

namespace {

constexpr float pi = 3.14159265358979f;

struct Point {
    float x, y;
};

std::uint32_t mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// 0..1 for a lattice point of one layer (an octave, or the x or y of a cell's point).
float hash(int x, int y, int layer, std::uint32_t seed) {
    std::uint32_t h = seed ^ std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^
                      std::uint32_t(layer) * 0xcb1ab31fu;
    // Keeps 24 bits, as many as a float holds exactly, so the result stays below 1; converting all
    // 32 could round up to 1.
    return float(mix(mix(h)) >> 8) / float(1 << 24);
}

// % keeps the sign of i, so -1 with period 4 gives -1 first, and adding the period makes it 3.
int wrap(int i, int period) { return ((i % period) + period) % period; }

// Its slope is zero at 0 and 1, so neighbouring cells join without a visible crease.
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Sixteen directions for the lattice points' gradients.
const std::array<Point, 16> directions = [] {
    std::array<Point, 16> d{};
    for (int i = 0; i < 16; ++i) d[i] = {std::cos(2 * pi * i / 16), std::sin(2 * pi * i / 16)};
    return d;
}();

int floorOf(float v) {
    int i = int(v);
    // The cast rounds towards zero: -0.25 becomes 0, and this corrects it to -1.
    return v < float(i) ? i - 1 : i;
}

// Gradient noise on a lattice that repeats every `px` by `py` cells, 0..1; x, y in cells.
float gradientNoise(float x, float y, int px, int py, int layer, std::uint32_t seed) {
    int fx = floorOf(x), fy = floorOf(y);
    int x0 = wrap(fx, px), y0 = wrap(fy, py);
    int x1 = x0 + 1 == px ? 0 : x0 + 1, y1 = y0 + 1 == py ? 0 : y0 + 1;
    float dx = x - float(fx), dy = y - float(fy);
    auto ramp = [&](int ix, int iy, float ox, float oy) {
        const Point& g = directions[int(hash(ix, iy, layer, seed) * 16) & 15];
        return g.x * ox + g.y * oy;
    };
    float tx = fade(dx), ty = fade(dy);
    // Each corner contributes its gradient times the offset from that corner, which is zero at the
    // corner itself; on lattice points the noise is therefore 0.5.
    float a = ramp(x0, y0, dx, dy), b = ramp(x1, y0, dx - 1, dy);
    float c = ramp(x0, y1, dx, dy - 1), d = ramp(x1, y1, dx - 1, dy - 1);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return std::clamp(0.5f + (top + (bottom - top) * ty), 0.0f, 1.0f);
}

float number(const nlohmann::json& o, const char* key, const std::string& where, float fallback, float lo, float hi) {
    auto it = o.find(key);
    return it == o.end() ? fallback : assetRecord::checked(*it, where + "." + key, fallback, lo, hi);
}

// Whole cells, so that the field repeats with the picture.
constexpr float mostCells = 4096;
int cellCount(float v) { return int(std::lround(std::clamp(v, 1.0f, mostCells))); }

}  // namespace

std::optional<Pattern> Pattern::from(const nlohmann::json& fill, int width, int height, const std::string& where) {
    auto kind = fill.find("pattern");
    const std::string name = kind != fill.end() && kind->is_string() ? kind->get<std::string>() : "";
    Pattern p;
    if (name == "noise") p.kind_ = Kind::Noise;
    else if (name == "rings") p.kind_ = Kind::Rings;
    else if (name == "cells") p.kind_ = Kind::Cells;
    else {
        assetRecord::problem(where + ".pattern", "a pattern is \"noise\", \"rings\" or \"cells\"");
        return std::nullopt;
    }
    p.width_ = float(std::max(1, width));
    p.height_ = float(std::max(1, height));
    if (auto s = fill.find("scale"); s != fill.end()) {
        if (s->is_array() && s->size() == 2) {
            p.cellsX_ = cellCount(assetRecord::checked((*s)[0], where + ".scale", 4, 1, mostCells));
            p.cellsY_ = cellCount(assetRecord::checked((*s)[1], where + ".scale", 4, 1, mostCells));
        } else {
            p.cellsX_ = p.cellsY_ = cellCount(assetRecord::checked(*s, where + ".scale", 4, 1, mostCells));
        }
    }
    p.octaves_ = int(number(fill, "octaves", where, 4, 1, 8));
    p.gain_ = number(fill, "gain", where, 0.5f, 0, 1);
    p.seed_ = std::uint32_t(number(fill, "seed", where, 0, 0, 1e9f));
    p.rings_ = cellCount(number(fill, "rings", where, 8, 1, mostCells));
    p.warp_ = number(fill, "warp", where, 0.5f, -100, 100);
    auto edges = fill.find("edges");
    p.edges_ = edges != fill.end() && edges->is_boolean() && edges->get<bool>();
    if (auto r = fill.find("range"); r != fill.end()) {
        if (r->is_array() && r->size() == 2) {
            p.low_ = assetRecord::checked((*r)[0], where + ".range", 0, -100, 100);
            p.high_ = assetRecord::checked((*r)[1], where + ".range", 1, -100, 100);
        } else {
            assetRecord::problem(where + ".range", "a range is [low, high]");
        }
    }
    return p;
}

// An octave of noise looks up four lattice points; cells look up nine.
long long Pattern::cost() const {
    switch (kind_) {
    case Kind::Noise: return octaves_;
    case Kind::Rings: return octaves_ + 1;
    case Kind::Cells: return 3;
    }
    return 1;
}

float Pattern::fbm(float u, float v) const {
    float sum = 0, weight = 0, amplitude = 1;
    int px = cellsX_, py = cellsY_;
    for (int octave = 0; octave < octaves_; ++octave) {
        sum += amplitude * gradientNoise(u * px, v * py, px, py, octave, seed_);
        weight += amplitude;
        amplitude *= gain_;
        // Doubling a whole number of cells keeps it whole, so the finer octaves repeat with the
        // picture too.
        px *= 2;
        py *= 2;
    }
    // Dividing by the summed weights keeps the result within 0..1: four octaves with gain 0.5
    // weigh 1.875.
    return weight > 0 ? sum / weight : 0;
}

// Distance to the nearest of one jittered point a cell (or, with edges, how far past the
// nearest the next one lies), in cells.
float Pattern::cells(float u, float v) const {
    float x = u * cellsX_, y = v * cellsY_;
    int cx = floorOf(x), cy = floorOf(y);
    // Squared distances. A point in the nine cells is at most 2 away along each axis, so its
    // square is at most 8 and replaces the 9.
    float nearest = 9, next = 9;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int ix = cx + dx, iy = cy + dy;
            int wx = wrap(ix, cellsX_), wy = wrap(iy, cellsY_);
            // The hash takes the wrapped cell but the position uses the unwrapped one, so a cell
            // beyond the edge shows the opposite side's point in the right place.
            float fx = ix + hash(wx, wy, 0, seed_) - x, fy = iy + hash(wx, wy, 1, seed_) - y;
            float d = fx * fx + fy * fy;
            // The old nearest must move to next before it is overwritten.
            if (d < nearest) next = nearest, nearest = d;
            else if (d < next) next = d;
        }
    nearest = std::sqrt(nearest);
    return edges_ ? std::sqrt(next) - nearest : nearest;
}

float Pattern::at(float x, float y) const {
    float u = x / width_, v = y / height_;
    float t = 0;
    switch (kind_) {
    case Kind::Noise: t = fbm(u, v); break;
    // The noise, centred on zero and doubled, shifts the bands by up to warp bands either way. A
    // whole number of rings makes bottom and top meet.
    case Kind::Rings: t = 0.5f + 0.5f * std::cos(2 * pi * (rings_ * v + warp_ * 2 * (fbm(u, v) - 0.5f))); break;
    case Kind::Cells: t = cells(u, v); break;
    }
    // Equal limits would divide by zero, so they act as a hard step.
    if (high_ == low_) return t >= high_ ? 1.0f : 0.0f;
    // With [0.4, 0.6], t = 0.55 becomes 0.75. Reversed limits invert the field: with [1, 0], 0.2
    // becomes 0.8.
    return std::clamp((t - low_) / (high_ - low_), 0.0f, 1.0f);
}
