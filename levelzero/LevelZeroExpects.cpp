#include "levelzero/LevelZeroExpects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/PlayScript.h"
#include "engine/World.h"

namespace {

// Slides and presses in these scenes end on exact values, so a thousandth is close enough.
const float closeEnough = 0.001f;

// `expect position OBJECT X Y Z`: where an object stands in the world.
std::string checkPosition(World& world, const std::vector<std::string>& args) {
    Object* o = world.findAny(args[0]);
    if (!o) return "no object " + args[0];
    Vec3 want;
    if (std::sscanf(args[1].c_str(), "%f %f %f", &want.x, &want.y, &want.z) != 3) return "position takes X Y Z";
    Vec3 at = o->transform().position();
    if (Vec3::distance(at, want) <= closeEnough) return "";
    char shown[96];
    std::snprintf(shown, sizeof shown, "%g %g %g", double(at.x), double(at.y), double(at.z));
    return shown;
}

// `expect angles OBJECT X Y Z`: an object's world Euler angles in degrees, whole turns aside.
std::string checkAngles(World& world, const std::vector<std::string>& args) {
    Object* o = world.findAny(args[0]);
    if (!o) return "no object " + args[0];
    Vec3 want;
    if (std::sscanf(args[1].c_str(), "%f %f %f", &want.x, &want.y, &want.z) != 3) return "angles take X Y Z";
    Vec3 at = o->transform().eulerAngles();
    auto same = [](float a, float b) {
        float apart = std::fmod(std::fabs(a - b), 360.0f);
        return std::min(apart, 360 - apart) <= closeEnough * 10;
    };
    if (same(at.x, want.x) && same(at.y, want.y) && same(at.z, want.z)) return "";
    char shown[96];
    std::snprintf(shown, sizeof shown, "%g %g %g", double(at.x), double(at.y), double(at.z));
    return shown;
}

}  // namespace

void registerLevelZeroExpects() {
    PlayScript::addExpect("position", 2, checkPosition);
    PlayScript::addExpect("angles", 2, checkAngles);
}
