#pragma once
#include <string_view>
#include <vector>

#include "engine/Math.h"

struct ShapeVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// The primitives a mesh record names, as triangle lists fitted into the unit box about the
// origin: cube, sphere, cylinder, capsule, plane (flat in x-z), quad (flat in x-y, facing -z).
namespace shapes {
const std::vector<ShapeVertex>& triangles(std::string_view shape);  // unknown names: the cube
}
