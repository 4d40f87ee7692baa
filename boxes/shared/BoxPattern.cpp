/*
 * Small helpers that let box controllers and props work with the pointer, the orbit camera, the
 * hints and the input blocker. They hold no state: each call looks up the main camera or the named
 * object afresh, and a missing one gives null, false or no action. Pointer queries build on the
 * screen raycast, focus moves on the orbit camera.
 */
#include "boxes/shared/BoxPattern.h"

#include "camera/ZellOrbitCam.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "shell/HintController.h"

ZellOrbitCam* mainOrbitCam(World& world) {
    Camera* camera = Camera::main(world);
    return camera ? camera->object().get<ZellOrbitCam>() : nullptr;
}

Collider* colliderUnderPointer(World& world) {
    auto hit = world.physics().raycastFromScreen(world.input().mousePosition());
    return hit ? hit->collider : nullptr;
}

Collider* dropTargetUnderPointer(World& world) {
    Collider* hit = colliderUnderPointer(world);
    // Comes before the blocker is considered, so a pointer over empty space gives null even when
    // the blocker exists.
    if (!hit) return nullptr;
    ZellOrbitCam* camera = mainOrbitCam(world);
    if (camera && camera->ItemDrag) return hit;
    Object* blocker = world.find("BLOCKER");
    return blocker ? blocker->get<BoxCollider>() : nullptr;
}

Object* pressedObjectTagged(World& world, std::string_view tag, float maxDistance) {
    if (!world.input().mouseButtonDown(0)) return nullptr;
    auto hit = world.physics().raycastFromScreen(world.input().mousePosition(), maxDistance);
    if (!hit || hit->collider->object().tag() != tag) return nullptr;
    // The object hit is looked up again by name, so pressable props need unique names for the
    // result to be the one pressed.
    return world.find(hit->collider->object().name());
}

void setBoxCollider(Object* object, bool on) {
    if (!object) return;
    if (auto* collider = object->get<BoxCollider>()) collider->setEnabled(on);
}

void flyByFocusTable(ZellOrbitCam& camera, Object& focus, std::span<const FocusEntry> table) {
    // The search goes on after a match, so two rows with the same name would both issue their
    // move, in table order.
    for (const FocusEntry& entry : table) {
        if (focus.name() != entry.name) continue;
        if (entry.cut)
            camera.focusOnCut(&focus, entry.zoom, entry.yaw, entry.pitch, entry.seconds);
        else
            camera.focusOnSide(&focus, entry.zoom, entry.yaw, entry.pitch);
    }
}

bool droppedOn(const Collider* draggedToSlot, std::string_view slotName) {
    return draggedToSlot && draggedToSlot->object().name() == slotName;
}

bool blockerOn(World& world) {
    Object* blocker = world.find("BLOCKER");
    auto* collider = blocker ? blocker->get<BoxCollider>() : nullptr;
    return collider && collider->enabled();
}

bool focusByTable(World& world, Object& focus, std::string& currentFocus, std::span<const FocusEntry> table) {
    // The name and the collider change before the camera is checked, so both have happened even
    // when this returns false.
    currentFocus = focus.name();
    setBoxCollider(&focus, false);
    ZellOrbitCam* camera = mainOrbitCam(world);
    if (!camera) return false;
    camera->SetMinZoom(1);
    flyByFocusTable(*camera, focus, table);
    return true;
}

void showHint(Object* hints, int labelID) {
    if (!hints) return;
    if (auto* controller = hints->get<HintController>()) controller->ShowHint = labelID;
}

void leaveFocus(World& world) {
    if (ZellOrbitCam* camera = mainOrbitCam(world)) camera->unFocusCamera();
}
