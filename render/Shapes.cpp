#include "render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace {
using Tris = std::vector<ShapeVertex>;

void quad(Tris& t, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    ShapeVertex va{a, n, {0, 0}, {}}, vb{b, n, {1, 0}, {}}, vc{c, n, {1, 1}, {}}, vd{d, n, {0, 1}, {}};
    t.insert(t.end(), {va, vb, vc, va, vc, vd});
}

// The unit cube with its edges and corners rounded: each face is inset by the bevel on its
// two other axes, each edge is a strip joining two faces and each corner a triangle joining
// three. A vertex keeps its face's normal, so light turns smoothly across a strip.
Tris cube() {
    float h = 0.5f;
    // Face by face as corner quads (a, b, c, d), with the picture's corners at (0,0) (1,0) (1,1) (0,1).
    const Vec3 faces[6][5] = {
        {{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1}},
        {{h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1}},
        {{-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0}},
        {{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0}},
        {{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0}},
        {{-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0}},
    };
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<ShapeVertex> verts;
    for (const auto& f : faces)
        for (int i = 0; i < 4; ++i) {
            Vec3 p = f[i], n = f[4], in;
            for (int a = 0; a < 3; ++a) in[a] = n[a] != 0 ? 0 : -p[a] * 2;
            verts.push_back({p, n, corners[i], in});
        }
    // The vertex of a face at a corner of the cube (signs of the corner's coordinates).
    auto at = [&](Vec3 normal, Vec3 corner) -> const ShapeVertex& {
        for (const ShapeVertex& v : verts)
            if (v.normal == normal && v.position == corner * h) return v;
        return verts[0];
    };
    Tris t;
    // Outward, as the face quads wind: judged on a part with its bevel drawn in.
    auto triangle = [&](ShapeVertex a, ShapeVertex b, ShapeVertex c) {
        Vec3 pa = a.position + a.bevel * 0.1f, pb = b.position + b.bevel * 0.1f, pc = c.position + c.bevel * 0.1f;
        if (Vec3::dot(Vec3::cross(pb - pa, pc - pa), pa + pb + pc) < 0) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    };
    for (int f = 0; f < 6; ++f) {
        const ShapeVertex* q = &verts[size_t(f) * 4];
        t.insert(t.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            int c = 3 - a - b;
            for (float sa : {-1.0f, 1.0f})
                for (float sb : {-1.0f, 1.0f}) {
                    Vec3 na = axes[a] * sa, nb = axes[b] * sb;
                    Vec3 lo = na + nb - axes[c], hi = na + nb + axes[c];
                    triangle(at(na, lo), at(na, hi), at(nb, hi));
                    triangle(at(na, lo), at(nb, hi), at(nb, lo));
                }
        }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                Vec3 corner{sx, sy, sz};
                triangle(at({sx, 0, 0}, corner), at({0, sy, 0}, corner), at({0, 0, sz}, corner));
            }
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
        return ShapeVertex{{r * c, y, r * s}, Vec3{nr * c, ny, nr * s}.normalized(), {float(seg) / segments, v}, {}};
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
        ShapeVertex c{{0, y, 0}, {0, ny, 0}, {0.5f, 0.5f}, {}};
        ShapeVertex p0{{0.5f * std::cos(a0), y, 0.5f * std::sin(a0)}, {0, ny, 0}, {0, 0}, {}};
        ShapeVertex p1{{0.5f * std::cos(a1), y, 0.5f * std::sin(a1)}, {0, ny, 0}, {1, 0}, {}};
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

// Corners that triangles share are one corner: the drawing transforms each once.
ShapeMesh indexed(const Tris& triangles) {
    ShapeMesh m;
    for (const ShapeVertex& v : triangles) {
        auto at = std::find(m.vertices.begin(), m.vertices.end(), v);
        if (at == m.vertices.end()) at = m.vertices.insert(m.vertices.end(), v);
        m.indices.push_back(std::uint16_t(at - m.vertices.begin()));
    }
    return m;
}
}  // namespace

const ShapeMesh& shapes::mesh(std::string_view shape) {
    static const ShapeMesh cubeMesh = indexed(cube()), sphereMesh = indexed(sphere()),
                           cylinderMesh = indexed(cylinder()), capsuleMesh = indexed(capsule()),
                           planeMesh = indexed(plane()), quadMesh = indexed(quadShape());
    if (shape == "sphere") return sphereMesh;
    if (shape == "cylinder") return cylinderMesh;
    if (shape == "capsule") return capsuleMesh;
    if (shape == "plane") return planeMesh;
    if (shape == "quad") return quadMesh;
    return cubeMesh;
}

Vec3 shapes::bevelSteps(Vec3 size) {
    float smallest = std::min({std::abs(size.x), std::abs(size.y), std::abs(size.z)});
    float width = std::min(smallest * 0.045f, 0.02f);
    Vec3 steps;
    for (int a = 0; a < 3; ++a) steps[a] = size[a] != 0 ? width / std::abs(size[a]) : 0;
    return steps;
}

Vec2 shapes::tiledUv(Vec3 position, Vec3 normal, Vec3 size) {
    Vec3 q = Vec3::scale(position, size);
    Vec3 n{std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)};
    if (n.x >= n.y && n.x >= n.z) return {q.z, q.y};
    if (n.y >= n.z) return {q.x, q.z};
    return {q.x, q.y};
}
