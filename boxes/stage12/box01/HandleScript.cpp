/*
 * Turns the handle by a vertical drag and lets it spring back unless it reached its end. The
 * pointer callbacks write the rotation and the restoreRotation flag; update then looks for the end
 * stop and blends towards the rotation saved in start. Reaching the stop sets boxPreOpened, which
 * shuts off all three pointer callbacks, tells Level_2 and schedules enableDoor.
 */
#include "boxes/stage12/box01/HandleScript.h"

#include "boxes/shared/BoxPattern.h"
#include "boxes/stage12/box01/Level_2.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/World.h"

void HandleScript::start() { originalRotation = transform().localRotation(); }

Vec3 HandleScript::pointer() const {
    Vec2 p = world().input().mousePosition();
    return Vec3{p.x, p.y, 0};
}

void HandleScript::onPointerDown() {
    if (boxPreOpened) return;
    lastMousePos = pointer();
    restoreRotation = false;
}

void HandleScript::onPointerUp() {
    if (boxPreOpened) return;
    restoreRotation = true;
}

// The quaternion's z is driven directly; the clamp lands exactly on minZ at the end stop.
void HandleScript::onPointerDrag() {
    if (boxPreOpened) return;
    Vec3 now = pointer();
    Quat r = transform().localRotation();
    r.z = mathf::clamp(r.z + (now.y - lastMousePos.y) * dragSpeed, minZ, maxZ);
    transform().setLocalRotation(r);
    lastMousePos = now;
}

void HandleScript::update() {
    if (transform().localRotation().z == minZ && !boxPreOpened) {
        boxPreOpened = true;
        if (Door) object().setParent(Door.get(), true);
        setBoxCollider(&object(), false);
        if (Box)
            if (auto* level = Box->get<Level_2>()) level->BoxPreOpen();
        // The 0.3 s tween that BoxPreOpen starts on the door has run its time by then. The name
        // must match the one registered in bind.
        invoke("enableDoor", 0.5);
    }
    if (restoreRotation) {
        // The blend covers a share of what is left, such as a fifth in a 0.02 s frame, so it slows
        // towards the end and needs the approxEqual test to stop.
        Quat blended = Quat::lerp(transform().localRotation(), originalRotation, world().deltaTime() * 10);
        transform().setLocalRotation(blended);
        if (Quat::approxEqual(blended, originalRotation)) restoreRotation = false;
    }
}

void HandleScript::enableDoor() {
    if (!Door) return;
    setBoxCollider(Door.get(), true);
    Door->sendMessage("ApplyMaxValue", Value(87));
}

void HandleScript::bind(Binder<HandleScript>& b) {
    b.field("dragSpeed", &HandleScript::dragSpeed);
    b.field("minZ", &HandleScript::minZ);
    b.field("maxZ", &HandleScript::maxZ);
    b.field("Box", &HandleScript::Box);
    b.field("Door", &HandleScript::Door);
    b.field("boxPreOpened", &HandleScript::boxPreOpened);
    b.field("restoreRotation", &HandleScript::restoreRotation);
    b.method("enableDoor", &HandleScript::enableDoor);
}
