#include "render/Shapes.h"

#include <cmath>

namespace {
using Tris = std::vector<ShapeVertex>;

void quad(Tris& t, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    ShapeVertex va{a, n, {0, 0}}, vb{b, n, {1, 0}}, vc{c, n, {1, 1}}, vd{d, n, {0, 1}};
    t.insert(t.end(), {va, vb, vc, va, vc, vd});
}

Tris cube() {
    Tris t;
    float h = 0.5f;
    quad(t, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
    quad(t, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
    quad(t, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
    quad(t, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
    quad(t, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
    quad(t, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
    return t;
}

// A surface of revolution about y: `profile(v)` gives (radius, y, normal's radial part,
// normal's y) for v in [0, 1] from the bottom up.
template <class Profile>
Tris revolve(int rings, int segments, Profile profile) {
    Tris t;
    auto at = [&](int ring, int seg) {
        float v = float(ring) / rings;
        float a = 2 * mathf::pi * seg / segments;
        float r, y, nr, ny;
        profile(v, r, y, nr, ny);
        float c = std::cos(a), s = std::sin(a);
        return ShapeVertex{{r * c, y, r * s}, Vec3{nr * c, ny, nr * s}.normalized(), {float(seg) / segments, v}};
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int seg = 0; seg < segments; ++seg) {
            ShapeVertex a = at(ring, seg), b = at(ring, seg + 1), c = at(ring + 1, seg + 1), d = at(ring + 1, seg);
            t.insert(t.end(), {a, d, c, a, c, b});
        }
    return t;
}

Tris sphere() {
    return revolve(12, 20, [](float v, float& r, float& y, float& nr, float& ny) {
        float phi = mathf::pi * (v - 0.5f);
        r = 0.5f * std::cos(phi);
        y = 0.5f * std::sin(phi);
        nr = std::cos(phi);
        ny = std::sin(phi);
    });
}

void disc(Tris& t, float y, float ny, int segments) {
    for (int seg = 0; seg < segments; ++seg) {
        float a0 = 2 * mathf::pi * seg / segments, a1 = 2 * mathf::pi * (seg + 1) / segments;
        ShapeVertex c{{0, y, 0}, {0, ny, 0}, {0.5f, 0.5f}};
        ShapeVertex p0{{0.5f * std::cos(a0), y, 0.5f * std::sin(a0)}, {0, ny, 0}, {0, 0}};
        ShapeVertex p1{{0.5f * std::cos(a1), y, 0.5f * std::sin(a1)}, {0, ny, 0}, {1, 0}};
        if (ny > 0) t.insert(t.end(), {c, p1, p0});
        else t.insert(t.end(), {c, p0, p1});
    }
}

Tris cylinder() {
    Tris t = revolve(1, 20, [](float v, float& r, float& y, float& nr, float& ny) {
        r = 0.5f;
        y = v - 0.5f;
        nr = 1;
        ny = 0;
    });
    disc(t, 0.5f, 1, 20);
    disc(t, -0.5f, -1, 20);
    return t;
}

// Unity-like proportions squeezed into the unit box: half-ellipsoid caps a quarter high on a
// body half the height.
Tris capsule() {
    return revolve(14, 20, [](float v, float& r, float& y, float& nr, float& ny) {
        float phi = mathf::pi * (v - 0.5f);
        y = (v < 0.5f ? -0.25f : 0.25f) + 0.25f * std::sin(phi);
        r = 0.5f * std::cos(phi);
        nr = std::cos(phi);
        ny = std::sin(phi);
    });
}

Tris plane() {
    Tris t;
    quad(t, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 1, 0});
    return t;
}

Tris quadShape() {
    Tris t;
    quad(t, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
    return t;
}
}  // namespace

const std::vector<ShapeVertex>& shapes::triangles(std::string_view shape) {
    static const Tris cubeTris = cube(), sphereTris = sphere(), cylinderTris = cylinder(),
                      capsuleTris = capsule(), planeTris = plane(), quadTris = quadShape();
    if (shape == "sphere") return sphereTris;
    if (shape == "cylinder") return cylinderTris;
    if (shape == "capsule") return capsuleTris;
    if (shape == "plane") return planeTris;
    if (shape == "quad") return quadTris;
    return cubeTris;
}
