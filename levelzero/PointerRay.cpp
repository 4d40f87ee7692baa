/*
 * Answers pointer questions for the props from the world's input and physics, and turns a drag
 * over a hit area into grab and follow steps.
 */
#include "levelzero/PointerRay.h"

#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Object.h"
#include "engine/World.h"

bool primaryButtonDown(World& world) { return world.input().mouseButton(0); }

bool primaryButtonReleased(World& world) { return world.input().mouseButtonUp(0); }

std::optional<RaycastHit> hitUnderPointer(World& world, float maxDistance) {
    return world.physics().raycastFromScreen(world.input().mousePosition(), maxDistance);
}

// A pointer 10 pixels right of the point and 10 above it gives 45 degrees.
float pointerAngleAbout(World& world, Vec3 screenPoint) {
    Vec2 p = world.input().mousePosition();
    return mathf::atan2Deg(p.y - screenPoint.y, p.x - screenPoint.x);
}

HitAreaDrag dragOverHitArea(World& world, Object& dummyPointer, bool& mouseIsUp) {
    if (!primaryButtonDown(world)) {
        // Only a hit clears this flag, so a press that begins off the area still yields Grab when
        // it first reaches it.
        mouseIsUp = true;
        return HitAreaDrag::None;
    }
    auto hit = hitUnderPointer(world);
    if (!hit || hit->object->name() != "MyHitArea") return HitAreaDrag::None;
    dummyPointer.transform().lookAt(hit->point);
    if (!mouseIsUp) return HitAreaDrag::Follow;
    mouseIsUp = false;
    return HitAreaDrag::Grab;
}
