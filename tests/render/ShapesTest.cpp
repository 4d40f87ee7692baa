// The cube's rounded edges: placed for a part's size, the surface stays closed, inside the
// part's box and touching its faces, faces outward, and its light turns smoothly over each edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "render/Shapes.h"

namespace {

using Key = std::tuple<long, long, long>;

// A position in the part's units, to a hundredth of a millimetre.
Key keyOf(Vec3 p) { return {std::lround(p.x * 1e5f), std::lround(p.y * 1e5f), std::lround(p.z * 1e5f)}; }

struct Placed {
    Vec3 position;  // in the part's units
    Vec3 normal;
};

// A shape's triangles corner by corner.
std::vector<ShapeVertex> triangles(const char* shape) {
    const ShapeMesh& m = shapes::mesh(shape);
    std::vector<ShapeVertex> out;
    for (std::uint16_t i : m.indices) out.push_back(m.vertices.at(i));
    return out;
}

std::vector<Placed> placedCube(Vec3 size) {
    Vec3 steps = shapes::bevelSteps(size);
    std::vector<Placed> out;
    for (const ShapeVertex& v : triangles("cube"))
        out.push_back({Vec3::scale(v.position + Vec3::scale(v.bevel, steps), size), v.normal});
    return out;
}

}  // namespace

TEST(Shapes, CubeEdgesAreRoundedWithinThePartAndClosed) {
    const Vec3 sizes[] = {{2.6f, 0.96f, 1.6f}, {0.04f, 0.24f, 1.6f}, {1, 1, 1}, {0.3f, 0.04f, 0.15f}, {9, 0.3f, 6}};
    for (Vec3 size : sizes) {
        SCOPED_TRACE(testing::Message() << "size " << size.x << " " << size.y << " " << size.z);
        std::vector<Placed> v = placedCube(size);
        ASSERT_EQ(v.size() % 3, 0u);
        float smallest = std::min({size.x, size.y, size.z});
        Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        std::map<Key, Vec3> normalAt;
        float deepestInset = 0;
        for (const Placed& p : v) {
            EXPECT_NEAR(p.normal.length(), 1, 1e-5f);
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], p.position[a]), hi[a] = std::max(hi[a], p.position[a]);
                deepestInset = std::max(deepestInset, size[a] / 2 - std::abs(p.position[a]));
            }
            // One normal at each point: no crease where a face meets its edge.
            auto [it, fresh] = normalAt.emplace(keyOf(p.position), p.normal);
            if (!fresh) EXPECT_EQ(it->second, p.normal);
        }
        // The silhouette stays inside the part's box and still reaches every face.
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(lo[a], -size[a] / 2, 1e-6f);
            EXPECT_NEAR(hi[a], size[a] / 2, 1e-6f);
        }
        // The rounding is a small share of the smallest side, and a few millimetres at most.
        EXPECT_GT(deepestInset, 0);
        EXPECT_LE(deepestInset, std::min(0.06f * smallest, 0.02f) + 1e-6f);

        // Every triangle faces outward and has area; every edge is shared by two triangles.
        std::map<std::pair<Key, Key>, int> edges;
        int turning = 0;
        for (std::size_t i = 0; i < v.size(); i += 3) {
            Vec3 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
            Vec3 n = Vec3::cross(b - a, c - a);
            EXPECT_GT(n.length(), 0);
            EXPECT_GT(Vec3::dot(n, a + b + c), 0) << "triangle " << i / 3 << " faces inward";
            for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
                Key kp = keyOf(p), kq = keyOf(q);
                ++edges[std::minmax(kp, kq)];
            }
            turning += !(v[i].normal == v[i + 1].normal && v[i].normal == v[i + 2].normal);
        }
        for (const auto& [edge, count] : edges) EXPECT_EQ(count, 2);
        EXPECT_EQ(turning, 12 * 2 + 8) << "each edge a strip of two, each corner one triangle";
    }
}

TEST(Shapes, OnlyTheCubeIsBevelledAndTiledUvsFollowTheFace) {
    for (const char* shape : {"sphere", "cylinder", "capsule", "plane", "quad"})
        for (const ShapeVertex& v : shapes::mesh(shape).vertices) ASSERT_EQ(v.bevel, Vec3::zero()) << shape;

    // On the top of a 4 x 1 x 2 part, the texture runs along x and z in the world's units.
    Vec3 size{4, 1, 2};
    EXPECT_EQ(shapes::tiledUv({0.5f, 0.5f, -0.5f}, {0, 1, 0}, size).x, 2);
    EXPECT_EQ(shapes::tiledUv({0.5f, 0.5f, -0.5f}, {0, 1, 0}, size).y, -1);
    EXPECT_EQ(shapes::tiledUv({0.5f, 0.25f, 0.5f}, {1, 0, 0}, size).x, 1);
    EXPECT_EQ(shapes::tiledUv({0.5f, 0.25f, 0.5f}, {1, 0, 0}, size).y, 0.25f);
    EXPECT_EQ(shapes::tiledUv({-0.5f, 0.25f, 0.5f}, {0, 0, 1}, size).x, -2);
}

// The round shapes wind as the cube does, outward, so that the drawing can leave their far sides out.
TEST(Shapes, RoundShapesFaceOutward) {
    for (const char* shape : {"sphere", "cylinder", "capsule"}) {
        const std::vector<ShapeVertex> v = triangles(shape);
        for (std::size_t i = 0; i < v.size(); i += 3) {
            Vec3 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
            Vec3 n = Vec3::cross(b - a, c - a);
            if (n.length() < 1e-7f) continue;  // the poles' slivers
            EXPECT_GT(Vec3::dot(n, a + b + c), 0) << shape << " triangle " << i / 3 << " faces inward";
        }
    }
}
