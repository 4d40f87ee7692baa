/*
 * Eases a held object's rotation toward the pointer's angle about its screen position.
 */
#include "levelzero/ObjectRotate.h"

#include "engine/Camera.h"
#include "engine/World.h"
#include "levelzero/PointerRay.h"

void ObjectRotate::update() {
    if (!mdown) return;
    Camera* camera = Camera::main(world());
    if (!camera) return;
    float a = pointerAngleAbout(world(), camera->worldToScreenPoint(transform().position()));
    // A pointer straight above gives 90 degrees, which becomes no turn, so the object's up axis
    // follows the pointer.
    Quat toward = Quat::angleAxis(a - 90, {0, 0, 1});
    transform().setRotation(Quat::lerp(transform().rotation(), toward, world().deltaTime() * 3));
}
