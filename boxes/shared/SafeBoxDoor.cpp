/*
 * Turns a door about its local z as the pointer circles a pivot, and opens it at the lower limit.
 * A press records the rotation, pivot and pointer angle that later drags are measured from. Update
 * keeps z within min..max and, once z equals `min`, tells `Box` to open and disables the
 * component.
 */
#include "boxes/shared/SafeBoxDoor.h"

#include <cmath>

#include "boxes/shared/BoxPattern.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace {
// The pointer's angle about `pivot`, from the screen's up towards its right, in radians.
float pointerAngle(World& world, Vec2 pivot) {
    Vec2 d = world.input().mousePosition() - pivot;
    return std::atan2(d.x, d.y);
}
}  // namespace

void SafeBoxDoor::onPointerDown() {
    v3StartRot = transform().localEulerAngles();
    if (Camera* camera = Camera::main(world())) {
        Vec3 pivot = camera->screenToWorldPoint(transform().localPosition());
        v2Axis = Vec2{pivot.x, pivot.y};
    }
    fStartAngle = pointerAngle(world(), v2Axis);
}

void SafeBoxDoor::onPointerDrag() {
    if (dOpened) return;
    float a = pointerAngle(world(), v2Axis);
    Vec3 e = v3StartRot;
    // The factor turns radians into degrees and flips the sign: a pointer swept from straight up
    // to the right gives +1.571, which turns z by -90. Measuring from the press, not the last
    // drag, keeps rounding from adding up.
    e.z = v3StartRot.z + (a - fStartAngle) * -57.29578f;
    transform().setLocalEulerAngles(e);
}

void SafeBoxDoor::update() {
    Vec3 e = transform().localEulerAngles();
    // Dragging applies no limits of its own, so they are enforced here.
    e.z = mathf::clamp(e.z, min, max);
    transform().setLocalEulerAngles(e);
    if (transform().localEulerAngles().z != min || dOpened) return;
    setBoxCollider(&object(), false);
    dOpened = true;
    min = 1;
    if (Box) Box->sendMessage("BoxOpen", 0);
    setEnabled(false);
}

void SafeBoxDoor::ApplyMaxValue(float value) { max = value; }

void SafeBoxDoor::bind(Binder<SafeBoxDoor>& b) {
    b.field("v3StartRot", &SafeBoxDoor::v3StartRot);
    b.field("v2Axis", &SafeBoxDoor::v2Axis);
    b.field("fStartAngle", &SafeBoxDoor::fStartAngle);
    b.field("Box", &SafeBoxDoor::Box);
    b.field("min", &SafeBoxDoor::min);
    b.field("max", &SafeBoxDoor::max);
    b.field("dOpened", &SafeBoxDoor::dOpened);
    b.method("ApplyMaxValue", &SafeBoxDoor::ApplyMaxValue);
}
