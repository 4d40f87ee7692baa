#include "paint/Painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "paint/FontFaces.h"
#include "paint/Utf8.h"

using nlohmann::json;

namespace {

constexpr float pi = 3.14159265358979f;

struct Point {
    float x, y;
};

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

float number(const json& v, float fallback) { return v.is_number() ? v.get<float>() : fallback; }

float member(const json& o, const char* key, float fallback) {
    auto it = o.find(key);
    return it == o.end() ? fallback : number(*it, fallback);
}

bool flag(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() && it->get<bool>();
}

std::optional<Rgba> colour(const json& v) {
    float c[4] = {0, 0, 0, 1};
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return std::nullopt;
        if (s[0] != '#') return std::nullopt;
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
        for (size_t i = 0; 1 + 2 * i < s.size(); ++i) c[i] = std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16) / 255.0f;
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return std::nullopt;
            c[i] = std::clamp(v[i].get<float>(), 0.0f, 1.0f);
        }
    } else {
        return std::nullopt;
    }
    return Rgba{c[0] * c[3], c[1] * c[3], c[2] * c[3], c[3]};
}

std::optional<Point> point(const json& v) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return std::nullopt;
    return Point{v[0].get<float>(), v[1].get<float>()};
}

std::vector<Point> points(const json& v) {
    std::vector<Point> out;
    if (!v.is_array()) return out;
    for (const json& p : v)
        if (auto q = point(p)) out.push_back(*q);
    return out;
}

// Fixed numbers of a shape, such as [x, y, w, h]; empty when any is missing.
std::vector<float> numbers(const json& v, size_t count) {
    if (!v.is_array() || v.size() != count) return {};
    std::vector<float> out;
    for (const json& n : v) {
        if (!n.is_number()) return {};
        out.push_back(n.get<float>());
    }
    return out;
}

// What a shape is filled with: one colour or a linear gradient.
struct Source {
    Rgba from, to;
    Point start{0, 0}, end{0, 1};
    bool gradient = false;

    Rgba at(float x, float y) const {
        if (!gradient) return from;
        float dx = end.x - start.x, dy = end.y - start.y;
        float len2 = dx * dx + dy * dy;
        float t = len2 > 0 ? std::clamp(((x - start.x) * dx + (y - start.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

std::optional<Source> source(const json& v, int height) {
    if (auto c = colour(v)) return Source{*c, *c};
    if (!v.is_object()) return std::nullopt;
    auto from = v.contains("from") ? colour(v["from"]) : std::nullopt;
    auto to = v.contains("to") ? colour(v["to"]) : std::nullopt;
    if (!from || !to) return std::nullopt;
    Source s{*from, *to, {0, 0}, {0, float(height)}, true};
    if (auto p = v.contains("start") ? point(v["start"]) : std::nullopt) s.start = *p;
    if (auto p = v.contains("end") ? point(v["end"]) : std::nullopt) s.end = *p;
    return s;
}

// Premultiplied float pixels; shapes give a coverage per pixel and are laid over in order.
class Canvas {
public:
    Canvas(int w, int h) : width(w), height(h), pixels(size_t(w) * h) {}

    void blend(int x, int y, float coverage, const Source& src) {
        if (coverage <= 0 || x < 0 || y < 0 || x >= width || y >= height) return;
        coverage = std::min(coverage, 1.0f);
        Rgba s = src.at(x + 0.5f, y + 0.5f);
        Rgba& d = pixels[size_t(y) * width + x];
        float keep = 1 - s.a * coverage;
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
        float top = 1e30f, bottom = -1e30f;
        for (auto& c : contours)
            for (auto& p : c) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        int y0 = std::max(0, int(std::floor(top))), y1 = std::min(height - 1, int(std::ceil(bottom)));
        if (y0 > y1) return;
        constexpr int rows = 4;
        std::vector<float> row(size_t(width) + 1);
        std::vector<float> crossings;
        for (int y = y0; y <= y1; ++y) {
            std::fill(row.begin(), row.end(), 0.0f);
            int lo = width, hi = -1;
            for (int s = 0; s < rows; ++s) {
                float sy = y + (s + 0.5f) / rows;
                crossings.clear();
                for (auto& c : contours)
                    for (size_t i = 0; i < c.size(); ++i) {
                        Point a = c[i], b = c[(i + 1) % c.size()];
                        if ((a.y <= sy) == (b.y <= sy)) continue;
                        crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
                    }
                std::sort(crossings.begin(), crossings.end());
                for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                    float xa = std::clamp(crossings[i], 0.0f, float(width));
                    float xb = std::clamp(crossings[i + 1], 0.0f, float(width));
                    if (xb <= xa) continue;
                    int pa = int(xa), pb = std::min(int(xb), width - 1);
                    lo = std::min(lo, pa), hi = std::max(hi, pb);
                    if (pa == pb) {
                        row[pa] += (xb - xa) / rows;
                        continue;
                    }
                    row[pa] += (pa + 1 - xa) / rows;
                    for (int x = pa + 1; x < pb; ++x) row[x] += 1.0f / rows;
                    row[pb] += (xb - pb) / rows;
                }
            }
            for (int x = lo; x <= hi; ++x) blend(x, y, row[x], src);
        }
    }

    // A line of the given width along the points, with round ends and joins.
    void stroke(const std::vector<Point>& line, bool closed, float lineWidth, const Source& src) {
        if (line.empty() || lineWidth <= 0) return;
        float half = lineWidth / 2;
        std::vector<float> mask(pixels.size(), 0.0f);
        int minX = width, minY = height, maxX = -1, maxY = -1;
        size_t segments = closed ? line.size() : std::max<size_t>(1, line.size() - 1);
        for (size_t i = 0; i < segments; ++i) {
            Point a = line[i], b = line[(i + 1) % line.size()];
            int x0 = std::max(0, int(std::floor(std::min(a.x, b.x) - half - 1)));
            int x1 = std::min(width - 1, int(std::ceil(std::max(a.x, b.x) + half + 1)));
            int y0 = std::max(0, int(std::floor(std::min(a.y, b.y) - half - 1)));
            int y1 = std::min(height - 1, int(std::ceil(std::max(a.y, b.y) + half + 1)));
            float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    float px = x + 0.5f - a.x, py = y + 0.5f - a.y;
                    float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
                    float ex = px - t * dx, ey = py - t * dy;
                    // Thinner than a pixel: fainter rather than thinner.
                    float cover = std::min(1.0f, lineWidth) * std::clamp(half - std::sqrt(ex * ex + ey * ey) + 0.5f, 0.0f, 1.0f);
                    float& m = mask[size_t(y) * width + x];
                    m = std::max(m, cover);
                }
            minX = std::min(minX, x0), maxX = std::max(maxX, x1), minY = std::min(minY, y0), maxY = std::max(maxY, y1);
        }
        for (int y = minY; y <= maxY; ++y)
            for (int x = minX; x <= maxX; ++x) blend(x, y, mask[size_t(y) * width + x], src);
    }

    Picture picture() const {
        Picture out{width, height, std::vector<std::uint8_t>(pixels.size() * 4)};
        for (size_t i = 0; i < pixels.size(); ++i) {
            const Rgba& p = pixels[i];
            float a = std::clamp(p.a, 0.0f, 1.0f);
            float un = a > 0 ? 1 / a : 0;
            float c[4] = {p.r * un, p.g * un, p.b * un, a};
            for (int k = 0; k < 4; ++k) out.rgba[i * 4 + k] = std::uint8_t(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
        }
        return out;
    }

    int width, height;
    std::vector<Rgba> pixels;
    bool cutting = false;  // shapes take away what is under them instead of covering it
};

std::vector<Point> ellipsePoints(float cx, float cy, float rx, float ry, float from, float to) {
    float sweep = (to - from) * pi / 180;
    float perimeter = std::abs(sweep) * std::max(rx, ry);
    int n = std::clamp(int(std::ceil(perimeter / 2)), 8, 512);
    std::vector<Point> out;
    for (int i = 0; i <= n; ++i) {
        float t = from * pi / 180 + sweep * i / n;
        out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return out;
}

std::vector<Point> roundedRect(float x, float y, float w, float h, float r) {
    r = std::clamp(r, 0.0f, std::min(w, h) / 2);
    if (r <= 0) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    std::vector<Point> out;
    auto corner = [&](float cx, float cy, float from) {
        auto arc = ellipsePoints(cx, cy, r, r, from, from + 90);
        out.insert(out.end(), arc.begin(), arc.end());
    };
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

    float lineWidth(const std::vector<char32_t>& line, float size, bool bold) {
        float w = 0;
        for (char32_t c : line) w += faces.advance(c, size, bold);
        return w;
    }

    void drawLine(Canvas& canvas, const std::vector<char32_t>& line, float x, float baseline, float size, bool bold,
                  const Source& src) {
        float pen = x;
        FontFaces::Glyph g;
        for (char32_t c : line) {
            if (faces.render(c, size, bold, g)) {
                int left = int(std::lround(pen)) + g.left, top = int(std::lround(baseline)) - g.top;
                for (int r = 0; r < g.height; ++r)
                    for (int col = 0; col < g.width; ++col)
                        canvas.blend(left + col, top + r, g.coverage[r * g.width + col] / 255.0f, src);
            }
            pen += g.advance;
        }
    }
};

Painter::Painter() : fonts_(std::make_unique<Fonts>()) {}

Painter::~Painter() = default;

Picture Painter::paint(const json& d) {
    if (!d.is_object()) return {};
    auto size = d.contains("size") ? numbers(d["size"], 2) : std::vector<float>{};
    if (size.empty() || size[0] < 1 || size[1] < 1 || size[0] > maxSide || size[1] > maxSide) return {};
    Canvas canvas{int(size[0]), int(size[1])};
    const int h = canvas.height;

    if (auto bg = d.contains("background") ? source(d["background"], h) : std::nullopt)
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) canvas.blend(x, y, 1, *bg);

    auto strokes = d.find("strokes");
    if (strokes == d.end() || !strokes->is_array()) return canvas.picture();
    for (const json& s : *strokes) {
        if (!s.is_object()) continue;
        canvas.cutting = flag(s, "cut");
        auto fill = s.contains("fill") ? source(s["fill"], h) : std::nullopt;
        auto line = s.contains("line") ? source(s["line"], h) : std::nullopt;
        float width = member(s, "width", 2);
        std::vector<Point> outline;
        bool closed = true;

        if (auto r = s.contains("rect") ? numbers(s["rect"], 4) : std::vector<float>{}; !r.empty()) {
            outline = roundedRect(r[0], r[1], r[2], r[3], member(s, "radius", 0));
        } else if (auto c = s.contains("circle") ? numbers(s["circle"], 3) : std::vector<float>{}; !c.empty()) {
            outline = ellipsePoints(c[0], c[1], c[2], c[2], 0, 360);
            outline.pop_back();
        } else if (auto e = s.contains("ellipse") ? numbers(s["ellipse"], 4) : std::vector<float>{}; !e.empty()) {
            outline = ellipsePoints(e[0], e[1], e[2], e[3], 0, 360);
            outline.pop_back();
        } else if (s.contains("polygon")) {
            outline = points(s["polygon"]);
        } else if (s.contains("polyline")) {
            outline = points(s["polyline"]);
            closed = flag(s, "closed");
            fill.reset();
        } else if (auto a = s.contains("arc") ? numbers(s["arc"], 5) : std::vector<float>{}; !a.empty()) {
            outline = ellipsePoints(a[0], a[1], a[2], a[2], a[3], a[4]);
            closed = fill.has_value();
            if (closed) outline.push_back({a[0], a[1]});
        } else if (s.contains("text") && s["text"].is_string()) {
            auto place = s.contains("at") ? point(s["at"]) : std::nullopt;
            auto ink = s.contains("colour") ? source(s["colour"], h) : std::nullopt;
            if (!place || !ink) continue;
            Point at = *place;
            bool bold = flag(s, "bold");
            float px = std::clamp(member(s, "size", 24), 1.0f, 1000.0f);
            std::vector<std::vector<char32_t>> lines(1);
            for (char32_t c : decode(s["text"].get<std::string>())) {
                if (c == '\n') lines.emplace_back();
                else lines.back().push_back(c);
            }
            float widest = 0;
            for (auto& l : lines) widest = std::max(widest, fonts_->lineWidth(l, px, bold));
            float maxWidth = member(s, "maxWidth", 0);
            if (maxWidth > 0 && widest > maxWidth) px = std::max(1.0f, std::floor(px * maxWidth / widest));
            std::string align = s.contains("align") && s["align"].is_string() ? s["align"].get<std::string>() : "center";
            float lineHeight = px * 1.25f;
            float first = at.y - lineHeight * (lines.size() - 1) / 2 + px * 0.36f;
            for (size_t i = 0; i < lines.size(); ++i) {
                float w = fonts_->lineWidth(lines[i], px, bold);
                float x = align == "center" ? at.x - w / 2 : align == "right" ? at.x - w : at.x;
                fonts_->drawLine(canvas, lines[i], x, first + lineHeight * i, px, bold, *ink);
            }
            continue;
        } else {
            continue;
        }
        if (float angle = member(s, "angle", 0); angle != 0 && !outline.empty()) rotate(outline, angle);
        if (fill && closed && outline.size() >= 3) canvas.fill({outline}, *fill);
        if (line) canvas.stroke(outline, closed, width, *line);
    }
    return canvas.picture();
}
