#include "boxes/shared/DiscCount.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/World.h"

float unwrapNear(float angle, float previous) {
    while (angle < previous - 180) angle += 360;
    while (angle > previous + 180) angle -= 360;
    return angle;
}

bool pointerHit(World& world, RaycastHit& hit) {
    Camera* camera = Camera::main(world);
    if (!camera) return false;
    Vec2 p = world.input().mousePosition();
    auto found = world.physics().raycast(camera->screenPointToRay(Vec3{p.x, p.y, 0}));
    if (!found) return false;
    hit = *found;
    return true;
}
