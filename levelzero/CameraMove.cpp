/*
 * Computes the rotation from time alone: 30 degrees a second round y, tilting within 80 degrees.
 */
#include "levelzero/CameraMove.h"

#include <cmath>

#include "engine/World.h"

void CameraMove::update() {
    float t = float(world().time());
    Quat round = Quat::angleAxis(t * 30, {0, 1, 0});
    Quat upDown = Quat::angleAxis(std::sin(t * 0.37f) * 80, {1, 0, 0});
    transform().setLocalRotation(round * upDown);
}
