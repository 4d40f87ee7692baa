/*
 * A press records the drum's angles, the pivot and the pointer's angle; drags then set the
 * rotation from that record, so errors do not add up.
 */
#include "levelzero/Baraban_script_js.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/World.h"

float Baraban_script_js::pointerAngle() const {
    Vec2 p = world().input().mousePosition();
    // With x first, up is 0 and right is a quarter turn.
    return std::atan2(p.x - pivot_.x, p.y - pivot_.y);
}

void Baraban_script_js::OnPress() {
    startEuler_ = transform().localEulerAngles();
    // The local position read as a screen point, as the drum always did.
    if (Camera* camera = Camera::main(world())) {
        Vec3 w = camera->screenToWorldPoint(transform().localPosition());
        pivot_ = {w.x, w.y};
    }
    startAngle_ = pointerAngle();
}

void Baraban_script_js::OnDrag() {
    float turned = (pointerAngle() - startAngle_) * 57.29578f;
    transform().setLocalEulerAngles({startEuler_.x, startEuler_.y - turned, startEuler_.z});
}
