/*
 * Turns a JSON drawing description into an 8-bit RGBA picture. Painter::paint reads the size, lays
 * the background on a Canvas of premultiplied float pixels, then takes the strokes in list order.
 * A shape becomes an outline of points that Canvas fills or strokes, a text becomes glyphs, and
 * both reach the pixels through Canvas::blend. One Canvas carries the state shared by the whole
 * picture: the work budget and the cut mode, which paint sets again for each stroke. Alpha is
 * divided out and values are rounded to bytes only at the end, in Canvas::picture.
 */
#include "paint/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"
#include "paint/FontFaces.h"
#include "paint/Pattern.h"
#include "paint/Utf8.h"

using nlohmann::json;

namespace {

constexpr float pi = 3.14159265358979f;

struct Point {
    float x, y;
};

// Premultiplied, so that blending and interpolation are plain weighted sums: half-transparent red
// is {0.5, 0, 0, 0.5}. The zero defaults mean that a new canvas starts transparent.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

// Coordinates and lengths within this many pixels of the picture's corner: past it a shape
// is a slip in the data, and float sums of such numbers would overflow.
constexpr float kReach = 100000;
// Angles, in degrees, either way: a hundred turns.
constexpr float kTurns = 36000;
// Pixels visited for one picture (shapes' bounds, rows of fills, glyphs): four times a whole
// picture of the largest size, some seventy times the game's largest drawing.
constexpr long long kMostWork = 4LL * 4096 * 4096;

// A float as an int within lo..hi; NaN gives lo. Every float to int in the painter goes
// through here, since a cast of a value beyond int range is undefined.
int toInt(float v, int lo, int hi) {
    // Written as a negated >= because comparisons with NaN are false: NaN returns here, where a
    // plain v < lo would let it through to the cast.
    if (!(v >= float(lo))) return lo;
    if (v >= float(hi)) return hi;
    // The cast drops the fraction, so callers apply floor, ceil or round first where the direction
    // matters.
    return int(v);
}

// A missing key gives the fallback without a report; only a value that is present goes through the
// range check.
float member(const json& o, const char* key, const std::string& where, float fallback, float lo, float hi) {
    auto it = o.find(key);
    return it == o.end() ? fallback : assetRecord::checked(*it, where + "." + key, fallback, lo, hi);
}

// Only a JSON true counts. A missing key, the number 1 and the string "true" all read as false,
// without a report.
bool flag(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() && it->get<bool>();
}

std::optional<Rgba> colour(const json& v, const std::string& where) {
    float c[4] = {0, 0, 0, 1};
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        bool fits = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        // The digits are checked first because stoi throws on text with no number and would accept
        // "1g" as 1. The cast is needed since isxdigit is undefined for negative chars.
        for (size_t i = 1; fits && i < s.size(); ++i) fits = std::isxdigit(static_cast<unsigned char>(s[i]));
        if (!fits) {
            assetRecord::problem(where, "a colour is \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]");
            return std::nullopt;
        }
        // "#80ff00" gives the pairs 80, ff and 00, so red is 128 / 255, about 0.5, and alpha keeps
        // its initial 1. Only the nine-character form reaches c[3].
        for (size_t i = 0; 1 + 2 * i < s.size(); ++i) c[i] = std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16) / 255.0f;
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        for (size_t i = 0; i < v.size(); ++i) c[i] = assetRecord::checked(v[i], where, 0, 0, 1);
    } else {
        assetRecord::problem(where, "a colour is \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]");
        return std::nullopt;
    }
    // Premultiplies on the way out: [1, 0.5, 0, 0.5] becomes {0.5, 0.25, 0, 0.5}.
    return Rgba{c[0] * c[3], c[1] * c[3], c[2] * c[3], c[3]};
}

std::optional<Point> point(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 2) {
        assetRecord::problem(where, "a point is [x, y]");
        return std::nullopt;
    }
    return Point{assetRecord::checked(v[0], where, 0, -kReach, kReach), assetRecord::checked(v[1], where, 0, -kReach, kReach)};
}

// A malformed entry is reported by point() and dropped while the others are kept, so the outline
// simply joins its neighbours.
std::vector<Point> points(const json& v, const std::string& where) {
    std::vector<Point> out;
    if (!v.is_array()) {
        assetRecord::problem(where, "expected a list of points");
        return out;
    }
    for (const json& p : v)
        if (auto q = point(p, where)) out.push_back(*q);
    return out;
}

// The numbers of a shape, such as [x, y, w, h], each within its range; empty unless the
// entry is such a list.
std::vector<float> numbers(const json& v, const std::string& where, std::initializer_list<std::pair<float, float>> ranges) {
    if (!v.is_array() || v.size() != ranges.size()) {
        assetRecord::problem(where, "expected a list of " + std::to_string(ranges.size()) + " numbers");
        return {};
    }
    std::vector<float> out;
    // out.size() is the index of the number being read, as push_back adds it only afterwards. The
    // fallback is 0 moved into the range, so it is valid even where the range excludes 0.
    for (auto [lo, hi] : ranges) out.push_back(assetRecord::checked(v[out.size()], where, std::clamp(0.0f, lo, hi), lo, hi));
    return out;
}

// What a shape is filled with: one colour, a linear gradient, or a pattern between two colours.
struct Source {
    Rgba from, to;
    // Used only when `gradient` is set; a plain colour returns `from` and a pattern supplies its
    // own t.
    Point start{0, 0}, end{0, 1};
    bool gradient = false;
    std::optional<Pattern> pattern;

    Rgba at(float x, float y) const {
        float t = 0;
        if (pattern) {
            t = pattern->at(x, y);
        } else if (gradient) {
            float dx = end.x - start.x, dy = end.y - start.y;
            float len2 = dx * dx + dy * dy;
            // Projects the pixel onto the line from start to end. With start (0, 0) and end (0,
            // 100), y = 25.5 gives 25.5 * 100 / 10000 = 0.255. Coinciding ends would divide by
            // zero, so they paint `from` everywhere.
            t = len2 > 0 ? std::clamp(((x - start.x) * dx + (y - start.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
        } else {
            return from;
        }
        // Mixing premultiplied values keeps the hue of a transparent end out of the fade: halfway
        // from opaque red to "#0000ff00" is {0.5, 0, 0, 0.5}, still pure red.
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    // Work a pixel, counted as pixels visited.
    long long cost() const { return pattern ? pattern->cost() : 1; }
};

// An object is read as a gradient or pattern, and everything else as a plain colour. An empty
// result means there is nothing to paint with, and the reason has already been reported.
std::optional<Source> source(const json& v, int width, int height, const std::string& where) {
    if (!v.is_object()) {
        auto c = colour(v, where);
        if (!c) return std::nullopt;
        return Source{*c, *c, {0, 0}, {0, 1}, false, std::nullopt};
    }
    // The contains() test must come first, because operator[] on a const json is undefined for a
    // missing key.
    auto from = v.contains("from") ? colour(v["from"], where + ".from") : std::nullopt;
    auto to = v.contains("to") ? colour(v["to"], where + ".to") : std::nullopt;
    if (!from || !to) {
        assetRecord::problem(where, "a gradient or pattern has \"from\" and \"to\" colours");
        return std::nullopt;
    }
    // A "pattern" entry takes precedence over the gradient, whose "start" and "end" are then not
    // read. A pattern that cannot be read yields no source rather than falling back to a gradient.
    if (v.contains("pattern")) {
        auto pattern = Pattern::from(v, width, height, where);
        if (!pattern) return std::nullopt;
        return Source{*from, *to, {0, 0}, {0, 1}, false, pattern};
    }
    Source s{*from, *to, {0, 0}, {0, float(height)}, true, std::nullopt};
    if (auto p = v.contains("start") ? point(v["start"], where + ".start") : std::nullopt) s.start = *p;
    if (auto p = v.contains("end") ? point(v["end"], where + ".end") : std::nullopt) s.end = *p;
    return s;
}

// Premultiplied float pixels; shapes give a coverage per pixel and are laid over in order.
class Canvas {
public:
    Canvas(int w, int h) : width(w), height(h), pixels(size_t(w) * h) {}

    void blend(int x, int y, float coverage, const Source& src) {
        // The negated test also turns NaN away. The bounds are checked here because glyphs and
        // their offsets are not clipped to the picture before they arrive.
        if (!(coverage > 0) || x < 0 || y < 0 || x >= width || y >= height) return;
        coverage = std::min(coverage, 1.0f);
        // Sampled at the middle of the pixel, the same place that stroke() measures its distances
        // from.
        Rgba s = src.at(x + 0.5f, y + 0.5f);
        Rgba& d = pixels[size_t(y) * width + x];
        // The share of the old pixel that stays. An opaque source at coverage 0.25 over an opaque
        // pixel keeps 0.75, and alpha comes out as 0.25 + 0.75 = 1.
        float keep = 1 - s.a * coverage;
        // Cutting uses only the source's alpha and ignores its colour: a paint with alpha 0.5 at
        // full coverage halves all four channels of what is there.
        if (cutting) {
            d = {d.r * keep, d.g * keep, d.b * keep, d.a * keep};
            return;
        }
        d.r = s.r * coverage + d.r * keep;
        d.g = s.g * coverage + d.g * keep;
        d.b = s.b * coverage + d.b * keep;
        d.a = s.a * coverage + d.a * keep;
    }

    // Even-odd fill of closed contours: four sub-rows a pixel row, exact spans along x.
    void fill(const std::vector<std::vector<Point>>& contours, const Source& src) {
        // With no points these values survive, giving y0 = height and y1 = -1, so the test below
        // returns.
        float top = 1e30f, bottom = -1e30f;
        std::size_t edges = 0;
        for (auto& c : contours) {
            for (auto& p : c) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            edges += c.size();
        }
        // The limits reach one past the picture on purpose: a shape wholly below it gets y0 =
        // height, one wholly above gets y1 = -1, and both end up as an empty range.
        int y0 = toInt(std::floor(top), 0, height), y1 = toInt(std::ceil(bottom), -1, height - 1);
        if (y0 > y1) return;
        constexpr int rows = 4;
        std::vector<float> row(size_t(width) + 1);
        std::vector<float> crossings;
        for (int y = y0; y <= y1; ++y) {
            // Paid row by row: each edge is tested on four sub-rows, and the source may be
            // evaluated across the width. When the budget runs out, the rows already painted stay.
            if (!spend(rows * (long long)edges + width * src.cost())) return;
            std::fill(row.begin(), row.end(), 0.0f);
            int lo = width, hi = -1;
            for (int s = 0; s < rows; ++s) {
                // Samples lie at 0.125, 0.375, 0.625 and 0.875 of the pixel row.
                float sy = y + (s + 0.5f) / rows;
                crossings.clear();
                for (auto& c : contours)
                    for (size_t i = 0; i < c.size(); ++i) {
                        Point a = c[i], b = c[(i + 1) % c.size()];
                        // Counting a point on the sub-row as above it makes an outline that passes
                        // through a vertex there cross once, not twice, so crossings stay paired.
                        // It also skips horizontal edges, which would divide by zero below.
                        if ((a.y <= sy) == (b.y <= sy)) continue;
                        float x = a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x);
                        // A NaN among the crossings would break the ordering that std::sort relies
                        // on.
                        if (std::isfinite(x)) crossings.push_back(x);
                    }
                std::sort(crossings.begin(), crossings.end());
                // After sorting, the inside lies between crossings 0 and 1, 2 and 3, and so on,
                // which is the even-odd rule.
                for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                    float xa = std::clamp(crossings[i], 0.0f, float(width));
                    float xb = std::clamp(crossings[i + 1], 0.0f, float(width));
                    if (xb <= xa) continue;
                    // xb may equal width, one past the last pixel, so pb is held to width - 1; the
                    // last pixel then gets the full xb - pb = 1.
                    int pa = toInt(xa, 0, width - 1), pb = toInt(xb, 0, width - 1);
                    lo = std::min(lo, pa), hi = std::max(hi, pb);
                    if (pa == pb) {
                        row[pa] += (xb - xa) / rows;
                        continue;
                    }
                    // A span from 2.25 to 5.5 adds 0.75 / 4 to pixel 2, 1 / 4 to pixels 3 and 4,
                    // and 0.5 / 4 to pixel 5. Four sub-rows that cover a pixel completely add up
                    // to 1.
                    row[pa] += (pa + 1 - xa) / rows;
                    for (int x = pa + 1; x < pb; ++x) row[x] += 1.0f / rows;
                    row[pb] += (xb - pb) / rows;
                }
            }
            // Only the touched columns are blended; if no span was found, lo = width and hi = -1,
            // and the loop does not run.
            for (int x = lo; x <= hi; ++x) blend(x, y, row[x], src);
        }
    }

    // A line of the given width along the points, with round ends and joins. Its coverage is
    // kept in a mask over the line's bounds on the picture only.
    void stroke(const std::vector<Point>& line, bool closed, float lineWidth, const Source& src) {
        if (line.empty() || lineWidth <= 0) return;
        float half = lineWidth / 2;
        // A closed line has one more segment, from the last point back to the first. A single
        // point still gets one segment, from itself to itself, which draws a round dot.
        size_t segments = closed ? line.size() : std::max<size_t>(1, line.size() - 1);
        struct Box {
            int x0, y0, x1, y1;
        };
        // The box is widened by half the line and one pixel more so that it holds the soft edge.
        // Off the picture it comes out empty, with x0 > x1 or y0 > y1.
        auto bounds = [&](Point a, Point b) {
            return Box{toInt(std::floor(std::min(a.x, b.x) - half - 1), 0, width),
                       toInt(std::floor(std::min(a.y, b.y) - half - 1), 0, height),
                       toInt(std::ceil(std::max(a.x, b.x) + half + 1), -1, width - 1),
                       toInt(std::ceil(std::max(a.y, b.y) + half + 1), -1, height - 1)};
        };
        Box all{width, height, -1, -1};
        for (size_t i = 0; i < segments; ++i) {
            Box b = bounds(line[i], line[(i + 1) % line.size()]);
            if (b.x0 > b.x1 || b.y0 > b.y1) continue;
            all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
        }
        if (all.x0 > all.x1 || all.y0 > all.y1) return;
        const int maskWidth = all.x1 - all.x0 + 1;
        std::vector<float> mask(size_t(maskWidth) * (all.y1 - all.y0 + 1), 0.0f);
        // Pays for the blending pass at the end; each segment pays for its own box in the loop
        // below.
        if (!spend((long long)mask.size() * src.cost())) return;
        for (size_t i = 0; i < segments; ++i) {
            Point a = line[i], b = line[(i + 1) % line.size()];
            Box box = bounds(a, b);
            if (box.x0 > box.x1 || box.y0 > box.y1) continue;
            // Nothing has been blended yet, so running out here leaves out the whole line instead
            // of part of it.
            if (!spend((long long)(box.x1 - box.x0 + 1) * (box.y1 - box.y0 + 1))) return;
            float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
            for (int y = box.y0; y <= box.y1; ++y)
                for (int x = box.x0; x <= box.x1; ++x) {
                    float px = x + 0.5f - a.x, py = y + 0.5f - a.y;
                    // The nearest point of the segment to the pixel. Clamping t to the ends is
                    // what rounds them, and a segment without length measures from its one point.
                    float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
                    // Coverage falls from 1 to 0 across one pixel around the edge. For width 4,
                    // half is 2: a distance of 1.5 gives 1, 2 gives 0.5 and 2.5 gives 0.
                    float ex = px - t * dx, ey = py - t * dy;
                    // Thinner than a pixel: fainter rather than thinner.
                    float cover = std::min(1.0f, lineWidth) * std::clamp(half - std::sqrt(ex * ex + ey * ey) + 0.5f, 0.0f, 1.0f);
                    float& m = mask[size_t(y - all.y0) * maskWidth + (x - all.x0)];
                    // The maximum, not the sum: where segments meet or cross, a translucent line
                    // keeps one even tone instead of darkening at the joins.
                    m = std::max(m, cover);
                }
        }
        for (int y = all.y0; y <= all.y1; ++y)
            for (int x = all.x0; x <= all.x1; ++x) blend(x, y, mask[size_t(y - all.y0) * maskWidth + (x - all.x0)], src);
    }

    // Takes `work` from what is left for this picture; false, once, when it runs out.
    bool spend(long long work) {
        // Once the budget is gone, later calls fail at once, even for small amounts. The charge
        // that overshoots is refused as a whole.
        if (overworked) return false;
        left -= work;
        if (left >= 0) return true;
        overworked = true;
        return false;
    }

    Picture picture(bool tiles) const {
        Picture out{width, height, std::vector<std::uint8_t>(pixels.size() * 4), tiles};
        for (size_t i = 0; i < pixels.size(); ++i) {
            const Rgba& p = pixels[i];
            float a = std::clamp(p.a, 0.0f, 1.0f);
            // Divides alpha out again, since the picture holds straight colours. {0.25, 0, 0, 0.5}
            // becomes red 0.5 and alpha 0.5, both stored as 128. A fully transparent pixel is
            // stored as black, avoiding the division by zero.
            float un = a > 0 ? 1 / a : 0;
            float c[4] = {p.r * un, p.g * un, p.b * un, a};
            for (int k = 0; k < 4; ++k) out.rgba[i * 4 + k] = std::uint8_t(toInt(std::round(c[k] * 255), 0, 255));
        }
        return out;
    }

    int width, height;
    std::vector<Rgba> pixels;
    bool cutting = false;  // shapes take away what is under them instead of covering it
    long long left = kMostWork;
    bool overworked = false;
};

// Returns n + 1 points with both ends included, so a full turn repeats its first point and callers
// drop the last. With y pointing down, growing angles run clockwise.
std::vector<Point> ellipsePoints(float cx, float cy, float rx, float ry, float from, float to) {
    float sweep = (to - from) * pi / 180;
    float perimeter = std::abs(sweep) * std::max(rx, ry);
    // Aims at pieces about two pixels long, within 8 to 512. A full circle of radius 10 has a
    // perimeter of 62.8, so n is 32.
    int n = toInt(std::ceil(perimeter / 2), 8, 512);
    std::vector<Point> out;
    for (int i = 0; i <= n; ++i) {
        float t = from * pi / 180 + sweep * i / n;
        out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return out;
}

std::vector<Point> roundedRect(float x, float y, float w, float h, float r) {
    // Held to half the shorter side so that the corner arcs cannot overlap: a 40 by 20 rectangle
    // with r = 50 gets 10, which makes its short ends semicircles. w and h must not be negative,
    // or the clamp's limits would be reversed.
    r = std::clamp(r, 0.0f, std::min(w, h) / 2);
    if (r <= 0) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    std::vector<Point> out;
    auto corner = [&](float cx, float cy, float from) {
        auto arc = ellipsePoints(cx, cy, r, r, from, from + 90);
        out.insert(out.end(), arc.begin(), arc.end());
    };
    // The order matters: clockwise from the top right, each arc ends where the next straight side
    // begins, so the sides arise from joining the arcs.
    corner(x + w - r, y + r, -90);
    corner(x + w - r, y + h - r, 0);
    corner(x + r, y + h - r, 90);
    corner(x + r, y + r, 180);
    return out;
}

// Turns the points about the middle of their bounds, clockwise on the picture.
void rotate(std::vector<Point>& pts, float degrees) {
    float left = 1e30f, right = -1e30f, top = 1e30f, bottom = -1e30f;
    for (const Point& p : pts) left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    float cx = (left + right) / 2, cy = (top + bottom) / 2;
    float c = std::cos(degrees * pi / 180), s = std::sin(degrees * pi / 180);
    for (Point& p : pts) {
        float x = p.x - cx, y = p.y - cy;
        // With y down, a positive angle turns clockwise: an offset of (1, 0) turned by 90 degrees
        // becomes (0, 1), which is below the middle.
        p = {cx + x * c - y * s, cy + x * s + y * c};
    }
}

// UTF-8 to code points; a broken byte becomes U+FFFD.
std::vector<char32_t> decode(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) out.push_back(utf8::next(s, i));
    return out;
}

}  // namespace

struct Painter::Fonts {
    FontFaces faces;

    // Adds up the advances of the characters without drawing. Measuring is charged like drawing,
    // by the square of the size for each character; when the budget runs out, the width so far is
    // returned.
    float lineWidth(Canvas& canvas, const std::vector<char32_t>& line, float size, bool bold) {
        float w = 0;
        for (char32_t c : line) {
            if (!canvas.spend((long long)(size * size))) break;
            w += faces.advance(c, size, bold);
        }
        return w;
    }

    void drawLine(Canvas& canvas, const std::vector<char32_t>& line, float x, float baseline, float size, bool bold,
                  const Source& src) {
        float pen = x;
        FontFaces::Glyph g;
        for (char32_t c : line) {
            if (!canvas.spend((long long)(size * size))) return;
            if (faces.render(c, size, bold, g)) {
                // The pen stays a float and is rounded afresh for each glyph, so errors do not add
                // up: advances of 7.4 put glyphs at 0, 7, 15 and 22. The wide limits keep the sum
                // with g.left within int.
                int left = toInt(std::round(pen), -1000000, 1000000) + g.left;
                // g.top counts upwards from the baseline while rows count downwards, hence the
                // subtraction.
                int top = toInt(std::round(baseline), -1000000, 1000000) - g.top;
                for (int r = 0; r < g.height; ++r)
                    for (int col = 0; col < g.width; ++col)
                        canvas.blend(left + col, top + r, g.coverage[r * g.width + col] / 255.0f, src);
            }
            // Outside the if, because a character without a glyph still has an advance and should
            // leave a gap.
            pen += g.advance;
        }
    }
};

Painter::Painter() : fonts_(std::make_unique<Fonts>()) {}

// Defined here, after Fonts is complete, since unique_ptr needs the full type to delete it.
Painter::~Painter() = default;

Picture Painter::paint(const json& d) {
    if (!d.is_object()) {
        assetRecord::problem("paint", "a picture description is an object");
        return {};
    }
    if (!d.contains("size")) {
        assetRecord::problem("size", "a picture needs a size");
        return {};
    }
    const json& size = d["size"];
    bool fits = size.is_array() && size.size() == 2 && size[0].is_number() && size[1].is_number();
    // The range test also refuses NaN, which fails both comparisons.
    for (std::size_t i = 0; fits && i < 2; ++i) fits = size[i].get<double>() >= 1 && size[i].get<double>() <= maxSide;
    if (!fits) {
        assetRecord::problem("size", "a picture is [width, height], each 1 to " + std::to_string(maxSide));
        return {};
    }
    // Fractions are dropped, so [100.7, 50] makes a picture of 100 by 50.
    Canvas canvas{toInt(size[0].get<float>(), 1, maxSide), toInt(size[1].get<float>(), 1, maxSide)};
    const int h = canvas.height;
    const bool tiles = flag(d, "tile");

    if (auto bg = d.contains("background") ? source(d["background"], canvas.width, h, "background") : std::nullopt) {
        canvas.spend((long long)canvas.width * canvas.height * bg->cost());
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) canvas.blend(x, y, 1, *bg);
    }

    auto strokes = d.find("strokes");
    if (strokes == d.end()) return canvas.picture(tiles);
    if (!strokes->is_array()) {
        assetRecord::problem("strokes", "expected a list of strokes");
        return canvas.picture(tiles);
    }
    for (std::size_t i = 0; i < strokes->size(); ++i) {
        const json& s = (*strokes)[i];
        const std::string where = "strokes[" + std::to_string(i) + "]";
        if (!s.is_object()) {
            assetRecord::problem(where, "a stroke is an object");
            continue;
        }
        // Set for every stroke, before anything is drawn, because the canvas keeps the mode and a
        // cut would otherwise carry over to the next stroke.
        canvas.cutting = flag(s, "cut");
        auto fill = s.contains("fill") ? source(s["fill"], canvas.width, h, where + ".fill") : std::nullopt;
        auto line = s.contains("line") ? source(s["line"], canvas.width, h, where + ".line") : std::nullopt;
        float width = member(s, "width", where, 2, 0, kReach);
        std::vector<Point> outline;
        bool closed = true;
        const std::pair<float, float> anywhere{-kReach, kReach}, length{0, kReach}, angle{-kTurns, kTurns};

        // If a stroke names several shapes, the first one in the order of these branches is drawn.
        if (s.contains("rect")) {
            auto r = numbers(s["rect"], where + ".rect", {anywhere, anywhere, length, length});
            if (r.empty()) continue;
            outline = roundedRect(r[0], r[1], r[2], r[3], member(s, "radius", where, 0, 0, kReach));
        } else if (s.contains("circle")) {
            auto c = numbers(s["circle"], where + ".circle", {anywhere, anywhere, length});
            if (c.empty()) continue;
            outline = ellipsePoints(c[0], c[1], c[2], c[2], 0, 360);
            // The full turn ends on its starting point, and the closed outline joins last to first
            // by itself.
            outline.pop_back();
        } else if (s.contains("ellipse")) {
            auto e = numbers(s["ellipse"], where + ".ellipse", {anywhere, anywhere, length, length});
            if (e.empty()) continue;
            outline = ellipsePoints(e[0], e[1], e[2], e[3], 0, 360);
            outline.pop_back();
        } else if (s.contains("polygon")) {
            outline = points(s["polygon"], where + ".polygon");
        } else if (s.contains("polyline")) {
            outline = points(s["polyline"], where + ".polyline");
            closed = flag(s, "closed");
            // A polyline is not filled, even when it is closed.
            fill.reset();
        } else if (s.contains("arc")) {
            auto a = numbers(s["arc"], where + ".arc", {anywhere, anywhere, length, angle, angle});
            if (a.empty()) continue;
            outline = ellipsePoints(a[0], a[1], a[2], a[2], a[3], a[4]);
            closed = fill.has_value();
            // Adding the centre turns a filled arc into a pie slice, and its line then follows the
            // two radii as well. Without a fill the arc stays an open curve.
            if (closed) outline.push_back({a[0], a[1]});
        } else if (s.contains("text")) {
            if (!s["text"].is_string()) {
                assetRecord::problem(where + ".text", "expected a text");
                continue;
            }
            auto place = s.contains("at") ? point(s["at"], where + ".at") : std::nullopt;
            auto ink = s.contains("colour") ? source(s["colour"], canvas.width, h, where + ".colour") : std::nullopt;
            if (!place || !ink) {
                assetRecord::problem(where, "a text needs \"at\" and \"colour\"");
                continue;
            }
            Point at = *place;
            bool bold = flag(s, "bold");
            float px = member(s, "size", where, 24, 1, 1000);
            // Starts with one line, so an empty text still has one, and the lineHeight *
            // (lines.size() - 1) below cannot wrap around.
            std::vector<std::vector<char32_t>> lines(1);
            for (char32_t c : decode(s["text"].get<std::string>())) {
                if (c == '\n') lines.emplace_back();
                else lines.back().push_back(c);
            }
            float widest = 0;
            for (auto& l : lines) widest = std::max(widest, fonts_->lineWidth(canvas, l, px, bold));
            float maxWidth = member(s, "maxWidth", where, 0, 0, kReach);
            // All lines shrink together by the widest: at size 24, a width of 300 with maxWidth
            // 200 gives 16. Widths are measured again below, as they change with the size.
            if (maxWidth > 0 && widest > maxWidth) px = std::max(1.0f, std::floor(px * maxWidth / widest));
            std::string align = s.contains("align") && s["align"].is_string() ? s["align"].get<std::string>() : "center";
            float lineHeight = px * 1.25f;
            // Centres the block on at.y, then lowers the baseline. At size 20 with two lines and
            // at.y = 100, the line height is 25, so the baselines lie at 100 - 12.5 + 7.2 = 94.7
            // and at 119.7.
            float first = at.y - lineHeight * (lines.size() - 1) / 2 + px * 0.36f;
            for (size_t l = 0; l < lines.size(); ++l) {
                float w = fonts_->lineWidth(canvas, lines[l], px, bold);
                float x = align == "center" ? at.x - w / 2 : align == "right" ? at.x - w : at.x;
                fonts_->drawLine(canvas, lines[l], x, first + lineHeight * l, px, bold, *ink);
            }
            // Text ends here, so the turning and the tiled copies below apply to outlines only.
            continue;
        } else {
            assetRecord::problem(where, "no shape (rect, circle, ellipse, polygon, polyline, arc or text)");
            continue;
        }
        // Done before the tiled copies, so that their bounds are those of the turned shape.
        if (float turn = member(s, "angle", where, 0, -kTurns, kTurns); turn != 0 && !outline.empty()) rotate(outline, turn);
        auto draw = [&](const std::vector<Point>& shape) {
            // The fill goes first so that the line lies on top of it. Fewer than three points
            // enclose no area, but can still carry a line.
            if (fill && closed && shape.size() >= 3) canvas.fill({shape}, *fill);
            if (line) canvas.stroke(shape, closed, width, *line);
        };
        draw(outline);
        // On a tiling picture a shape over an edge comes back in on the other side.
        if (tiles && !outline.empty()) {
            float left = 1e30f, right = -1e30f, top = 1e30f, bottom = -1e30f;
            for (const Point& p : outline)
                left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            float margin = line ? width : 1;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    float ox = float(dx * canvas.width), oy = float(dy * canvas.height);
                    // On a picture 64 wide, a circle spanning x 50 to 70 gets a copy at -14 to 6,
                    // which shows at the left edge; the copy at 114 to 134 lies outside and is
                    // skipped.
                    if ((dx == 0 && dy == 0) || right + ox < -margin || left + ox > canvas.width + margin ||
                        bottom + oy < -margin || top + oy > canvas.height + margin)
                        continue;
                    std::vector<Point> moved = outline;
                    for (Point& p : moved) p = {p.x + ox, p.y + oy};
                    draw(moved);
                }
        }
        // What was drawn before the budget ran out stays in the picture; only the remaining
        // strokes are dropped.
        if (canvas.overworked) {
            assetRecord::problem(where, "more drawing than a picture may take (" + std::to_string(kMostWork) +
                                            " pixels visited); this stroke is cut short and the " +
                                            std::to_string(strokes->size() - i - 1) + " after it are left out");
            break;
        }
    }
    return canvas.picture(tiles);
}
