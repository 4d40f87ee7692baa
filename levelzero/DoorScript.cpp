#include "levelzero/DoorScript.h"

#include "engine/Input.h"
#include "engine/World.h"

void DoorScript::onPointerDown() {
    if (!boxPreOpened) lastPointer_ = world().input().mousePosition();
}

void DoorScript::onPointerDrag() {
    if (boxPreOpened) return;
    // The quaternion's components stand in for angles here, as the door always had it.
    Quat q = transform().rotation();
    Vec2 p = world().input().mousePosition();
    float dx = p.x - lastPointer_.x;
    float t = mathf::clamp01(float(world().time()));
    transform().setEulerAngles({q.x, mathf::lerpAngle(q.y, q.y + dx * dragSpeed, t), q.z});
    lastPointer_ = p;
}
