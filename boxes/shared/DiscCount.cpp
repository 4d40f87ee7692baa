/*
 * Keeps a disc's angle continuous and casts the pointer's ray; on a miss `hit` keeps its old
 * contents.
 */
#include "boxes/shared/DiscCount.h"

#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/World.h"

// After 350, an angle of 10 becomes 370, so crossing the 0/360 seam counts as 20 and not -340.
float unwrapNear(float angle, float previous) {
    while (angle < previous - 180) angle += 360;
    while (angle > previous + 180) angle -= 360;
    return angle;
}

bool pointerHit(World& world, RaycastHit& hit) {
    auto found = world.physics().raycastFromScreen(world.input().mousePosition());
    if (!found) return false;
    hit = *found;
    return true;
}
