#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

struct ShapeVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec3 bevel;  // where the vertex moves to round its edges, in bevel widths along each axis
    bool operator==(const ShapeVertex&) const = default;
};

// A shape's corners, each once, and its triangles as threes of their numbers.
struct ShapeMesh {
    std::vector<ShapeVertex> vertices;
    std::vector<std::uint16_t> indices;
};

// The primitives a mesh record names, fitted into the unit box about the origin: cube, sphere,
// cylinder, capsule, plane (flat in x-z), quad (flat in x-y, facing -z). Triangles wind
// outward. The cube's edges are rounded by its vertices' bevels.
namespace shapes {
const ShapeMesh& mesh(std::string_view shape);  // unknown names: the cube

// How far a part rounds its edges, as shares of its sides along each axis (`size`, its sides
// in the world): a small share of its smallest side, and never more than a few millimetres on
// a box. A vertex of the part is `position + Vec3::scale(bevel, bevelSteps(size))`.
Vec3 bevelSteps(Vec3 size);
// Texture coordinates in the world's units along the face at a vertex placed at `position`,
// for textures that repeat over a part instead of stretching across it once.
Vec2 tiledUv(Vec3 position, Vec3 normal, Vec3 size);
}  // namespace shapes
