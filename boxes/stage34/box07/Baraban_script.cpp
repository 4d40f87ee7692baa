#include "boxes/stage34/box07/Baraban_script.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/World.h"

void Baraban_script::onPointerDrag() {
    Camera* camera = Camera::main(world());
    if (!camera) return;
    Vec2 pointer = world().input().mousePosition();
    Vec3 centre = camera->worldToScreenPoint(transform().position());
    float angle = std::atan2(pointer.y - centre.y, pointer.x - centre.x) * mathf::rad2deg;
    // Absolute: the drum takes the pointer's angle, not a turn by its change.
    transform().setEulerAngles({0, angle, 0});
}

void Baraban_script::bind(Binder<Baraban_script>&) {}
