/*
 * Slides a bolt along world x under the pointer. Update copies the lock and press flags from the
 * Level_3 controller on `Box`; dragging obeys them, and a tap with the lock open calls
 * "PressOnShtift" on that controller.
 */
#include "boxes/shared/mouseDrag_x_axis.h"

#include "boxes/shared/BoxPattern.h"
#include "boxes/shared/ControllerFields.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace {
constexpr const char* controllerType = "Level_3";

Vec3 pointer(World& world) {
    Vec2 p = world.input().mousePosition();
    return Vec3{p.x, p.y, 0};
}
}  // namespace

void mouseDrag_x_axis::update() {
    Component* controller = controllerOn(Box.get(), controllerType);
    // Without a controller the flags keep their last values.
    if (!controller) return;
    lockOpened = controllerFlag(controller, "lockOpened");
    shtiftPressed = controllerFlag(controller, "shtiftPressed");
    shtiftReleased = controllerFlag(controller, "shtiftReleased");
}

void mouseDrag_x_axis::onPointerDown() { lastMousePos = pointer(world()); }

void mouseDrag_x_axis::onPointerDrag() {
    if (!shtiftPressed || shtiftReleased || blockerOn(world())) return;
    Vec3 now = pointer(world());
    Vec3 p = transform().position();
    // With `dragSpeed` 0.01, a pointer move of 10 to the right takes x from -1.9 to -1.8; 10 more
    // would give -1.7, but the default `maxX` stops it at -1.78.
    p.x = mathf::clamp(p.x + (now.x - lastMousePos.x) * dragSpeed, minX, maxX);
    transform().setPosition(p);
    // Moved on even when x is clamped, so reversing the drag moves the bolt at once.
    lastMousePos = now;
}

void mouseDrag_x_axis::onPointerUpAsButton() {
    if (!lockOpened) return;
    if (Component* controller = controllerOn(Box.get(), controllerType)) controller->call("PressOnShtift");
}

void mouseDrag_x_axis::bind(Binder<mouseDrag_x_axis>& b) {
    b.field("dragSpeed", &mouseDrag_x_axis::dragSpeed);
    b.field("minX", &mouseDrag_x_axis::minX);
    b.field("maxX", &mouseDrag_x_axis::maxX);
    b.field("Box", &mouseDrag_x_axis::Box);
    b.field("shtiftPressed", &mouseDrag_x_axis::shtiftPressed);
    b.field("shtiftReleased", &mouseDrag_x_axis::shtiftReleased);
    b.field("lockOpened", &mouseDrag_x_axis::lockOpened);
}
