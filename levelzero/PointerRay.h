#pragma once
#include <cmath>
#include <optional>

#include "engine/Ray.h"

class World;

// What the free-standing props share: the pointer's primary button anywhere on the screen
// and the ray from the main camera through the pointer.
bool primaryButtonDown(World& world);
bool primaryButtonReleased(World& world);
std::optional<RaycastHit> hitUnderPointer(World& world, float maxDistance = INFINITY);
// The pointer's angle about a screen point, atan2(dy, dx) in degrees.
float pointerAngleAbout(World& world, Vec3 screenPoint);

class Object;

// A pointer object dragged over the object "MyHitArea": while the primary button is down and
// the ray hits it, the pointer object looks at the hit point. Grab on the first such frame,
// Follow on later ones; None otherwise (a frame with the button up also sets `mouseIsUp`).
enum class HitAreaDrag { None, Grab, Follow };
HitAreaDrag dragOverHitArea(World& world, Object& dummyPointer, bool& mouseIsUp);
