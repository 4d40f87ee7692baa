/*
 * Press stores the gap between the pointer's angle round the lever and the lever's own right axis.
 * Drag subtracts that gap, so the lever does not jump to the pointer when grabbed.
 */
#include "levelzero/SpinDrag.h"

#include "engine/Camera.h"
#include "engine/FieldCodec.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "levelzero/PointerRay.h"

Vec3 SpinDrag::screenPosition() const {
    Camera* camera = Camera::main(world());
    return camera ? camera->worldToScreenPoint(transform().position()) : Vec3();
}

void SpinDrag::onPointerDown() {
    Vec3 right = transform().right();
    baseAngle_ = pointerAngleAbout(world(), screenPosition()) - mathf::atan2Deg(right.y, right.x);
}

void SpinDrag::onPointerDrag() {
    Vec3 at = screenPosition();
    Vec2 p = world().input().mousePosition();
    // A pointer below the pivot counts as level with it, which keeps the angle before the
    // subtraction within 0 to 180.
    float angle = mathf::atan2Deg(std::max(p.y - at.y, 0.0f), p.x - at.x) - baseAngle_;
    world().log().write("ang1 : " + showFloat(angle));
    angle = mathf::clamp(angle, -90, 90);
    float yaw = transform().eulerAngles().y;
    if (yaw >= 89 && yaw <= 271) {
        Quat q = transform().rotation();
        transform().setRotation({q.x, q.y, 0.7f, q.w});
    } else {
        transform().setRotation(Quat::angleAxis(angle, {0, -1, 0}));
    }
}
