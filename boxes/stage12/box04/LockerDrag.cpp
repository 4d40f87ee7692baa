/*
 * Turns a vertical drag into a lever rotation and reports the lever's end to the box. Pointer
 * events only record state and move the lever; update() first refreshes the flags from the box,
 * then tests the end position and runs the return. lastMousePos and originalRotation carry the
 * state between calls.
 */
#include "boxes/stage12/box04/LockerDrag.h"

#include "boxes/shared/ControllerFields.h"
#include "boxes/stage12/box04/Level_4.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/World.h"

void LockerDrag::start() { originalRotation = transform().localRotation(); }

Vec3 LockerDrag::pointer() const {
    Vec2 p = world().input().mousePosition();
    return Vec3{p.x, p.y, 0};
}

void LockerDrag::onPointerDown() {
    lastMousePos = pointer();
    mouseDown = true;
}

void LockerDrag::onPointerUp() {
    restoreRotation = true;
    mouseDown = false;
}

// Only the x part of the rotation moves; the rest stays as the scene set it.
void LockerDrag::onPointerDrag() {
    if (!lockActive || boxPreOpened) return;
    Vec3 now = pointer();
    Quat q = transform().localRotation();
    // Moving the pointer down lowers y and with it x: 5 pixels at a dragSpeed of 0.01 take off
    // 0.05, stopping at minY.
    q.x = mathf::clamp(q.x + (now.y - lastMousePos.y) * dragSpeed, minY, maxY);
    transform().setLocalRotation(q);
    lastMousePos = now;
}

void LockerDrag::update() {
    copyControllerFlags();
    // Being within 0.01 of minY counts as the end. boxPreOpened is set here, as
    // copyControllerFlags does not copy it for "b5", and it keeps this lever to a single
    // BoxPreOpen call.
    if (Box && Box->name() == "b5" && transform().localRotation().x < minY + 0.01f && !boxPreOpened) {
        if (auto* level = Box->get<Level_4>()) level->BoxPreOpen();
        boxPreOpened = true;
    }
    if (restoreRotation && !mouseDown && !boxPreOpened) {
        // Closes a share of the gap per frame, 0.1 at 0.02 s; pressing again pauses the return
        // until release.
        transform().setLocalRotation(Quat::lerp(transform().localRotation(), originalRotation, 5 * world().deltaTime()));
        if (Quat::approxEqual(transform().localRotation(), originalRotation)) restoreRotation = false;
    }
}

// Other roots never set `lockActive`, so there the lever stays where it is.
void LockerDrag::copyControllerFlags() {
    if (!Box) return;
    const std::string& root = Box->name();
    if (root == "b5") {
        if (auto* level = Box->get<Level_4>()) {
            boxOpened = level->boxOpened;
            lockActive = level->lockActive;
        }
        return;
    }
    const char* controller = root == "b3" ? "Level_3" : root == "b2" ? "Level_2" : root == "b1" ? "Level_1" : nullptr;
    // A root with another name leaves the flags untouched.
    if (!controller) return;
    Component* level = controllerOn(Box.get(), controller);
    boxOpened = controllerFlag(level, "boxOpened");
    boxPreOpened = controllerFlag(level, "boxPreOpened");
}

void LockerDrag::bind(Binder<LockerDrag>& b) {
    b.field("dragSpeed", &LockerDrag::dragSpeed);
    b.field("minY", &LockerDrag::minY);
    b.field("maxY", &LockerDrag::maxY);
    b.field("Box", &LockerDrag::Box);
    b.field("boxOpened", &LockerDrag::boxOpened);
    b.field("boxPreOpened", &LockerDrag::boxPreOpened);
    b.field("restoreRotation", &LockerDrag::restoreRotation);
    b.field("mouseDown", &LockerDrag::mouseDown);
    b.field("lockActive", &LockerDrag::lockActive);
}
