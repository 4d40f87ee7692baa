/*
 * Tilts a lid with the pointer, springs it back on release, and opens the box when the lid touches
 * "endPoint". The name of `Box` picks the controller whose flags are copied on update: dragging
 * needs `boxPreOpened`, and `boxOpened` stops both the drag and the spring.
 */
#include "boxes/shared/y_axis_drag.h"

#include <string_view>

#include "boxes/shared/ControllerFields.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace {
constexpr float springSpeed = 5;

// The controller whose open flags the lid follows, by the name of its box root.
std::string_view flagSourceFor(const std::string& root) {
    // An unlisted root gives an empty name, and update then leaves the flags as they are.
    if (root == "b5") return "Level_4";
    if (root == "b3") return "Level_3";
    if (root == "b2") return "Level_2";
    if (root == "b1") return "Level_1";
    return {};
}

// The controller the lid opens, by the name of its box root.
std::string_view openerFor(const std::string& root) {
    // A shorter list than the one above: under "b1" or "b2" the lid follows the flags, but
    // touching "endPoint" calls nothing.
    if (root == "b5") return "Level_4";
    if (root == "b3") return "Level_3";
    return {};
}

Vec3 pointer(World& world) {
    Vec2 p = world.input().mousePosition();
    return Vec3{p.x, p.y, 0};
}
}  // namespace

// The pose the spring returns to, so it has to be taken before any drag.
void y_axis_drag::start() { originalRotation = transform().localRotation(); }

void y_axis_drag::onPointerDown() {
    lastMousePos = pointer(world());
    // Stops a spring still under way, which would otherwise pull against the drag.
    restoreRotation = false;
}

void y_axis_drag::onPointerUp() {
    if (!boxOpened) restoreRotation = true;
}

void y_axis_drag::onPointerDrag() {
    if (!boxPreOpened || boxOpened) return;
    Vec3 now = pointer(world());
    Quat q = transform().localRotation();
    // A raw quaternion component, not degrees, so `minY` and `maxY` are in that unit too. For a
    // turn about x alone it is the sine of half the angle: 0.5 means 60 degrees.
    q.x = mathf::clamp(q.x + (now.y - lastMousePos.y) * dragSpeed, minY, maxY);
    transform().setLocalRotation(q);
    lastMousePos = now;
}

void y_axis_drag::update() {
    if (Box) {
        std::string_view type = flagSourceFor(Box->name());
        if (Component* controller = type.empty() ? nullptr : controllerOn(Box.get(), type)) {
            boxOpened = controllerFlag(controller, "boxOpened");
            boxPreOpened = controllerFlag(controller, "boxPreOpened");
        }
    }
    if (!restoreRotation || boxOpened) return;
    // Closes a share of the remaining gap: a frame of 0.02 covers a tenth of it. The steps shrink
    // as the lid nears its rest, so the end is tested approximately.
    Quat q = Quat::lerp(transform().localRotation(), originalRotation, world().deltaTime() * springSpeed);
    transform().setLocalRotation(q);
    if (Quat::approxEqual(q, originalRotation)) restoreRotation = false;
}

void y_axis_drag::onTriggerEnter(Collider& other) {
    if (other.object().name() != "endPoint" || !Box) return;
    std::string_view type = openerFor(Box->name());
    if (Component* controller = type.empty() ? nullptr : controllerOn(Box.get(), type))
        controller->call("BoxOpen");
}

void y_axis_drag::bind(Binder<y_axis_drag>& b) {
    b.field("dragSpeed", &y_axis_drag::dragSpeed);
    b.field("minY", &y_axis_drag::minY);
    b.field("maxY", &y_axis_drag::maxY);
    b.field("Box", &y_axis_drag::Box);
    b.field("boxOpened", &y_axis_drag::boxOpened);
    b.field("boxPreOpened", &y_axis_drag::boxPreOpened);
    b.field("restoreRotation", &y_axis_drag::restoreRotation);
}
