#pragma once
#include <string_view>
#include <vector>

#include "engine/Math.h"

struct ShapeVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec3 bevel;  // where the vertex moves to round its edges, in bevel widths along each axis
};

// The primitives a mesh record names, as triangle lists fitted into the unit box about the
// origin: cube, sphere, cylinder, capsule, plane (flat in x-z), quad (flat in x-y, facing -z).
// The cube's edges are rounded by its vertices' bevels.
namespace shapes {
const std::vector<ShapeVertex>& triangles(std::string_view shape);  // unknown names: the cube

// How far a part rounds its edges, as shares of its sides along each axis (`size`, its sides
// in the world): a small share of its smallest side, and never more than a few millimetres on
// a box. A vertex of the part is `position + Vec3::scale(bevel, bevelSteps(size))`.
Vec3 bevelSteps(Vec3 size);
// Texture coordinates in the world's units along the face at a vertex placed at `position`,
// for textures that repeat over a part instead of stretching across it once.
Vec2 tiledUv(Vec3 position, Vec3 normal, Vec3 size);
}  // namespace shapes
