/*
 * Turns vertical pointer movement into the lever's rotation and springs it back on release. The
 * update method notes when the lever stands at its end and whether Level_eb2 has been pre-opened,
 * and the release handler acts on those notes. A successful release leads through the delayed
 * LateCall to Level_eb2::BoxOpen.
 */
#include "boxes/stage34/box08/RichagDrag.h"

#include "boxes/shared/BoxPattern.h"
#include "boxes/stage34/box08/Level_eb2.h"
#include "engine/AudioSource.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {
Vec3 pointer(World& world) {
    Vec2 p = world.input().mousePosition();
    return Vec3{p.x, p.y, 0};
}
}  // namespace

void RichagDrag::start() { originalRotation = transform().localRotation(); }

void RichagDrag::update() {
    auto* level = Box ? Box->get<Level_eb2>() : nullptr;
    boxPreOpened = level && level->boxPreOpened;
    // An exact comparison can match because the clamp in onPointerDrag yields maxY itself once the
    // drag goes past it.
    if (transform().localRotation().z == maxY) {
        fullRot = true;
        // Stays set from here on, so later releases call LateCall again.
        if (!boxOpened && boxPreOpened) boxOpened = true;
    }
    // Each frame covers a share of the remaining way: at 0.02 s per frame the factor is 0.2, a
    // fifth of what is left.
    if (restoreRotation && !mouseDown) {
        transform().setLocalRotation(
            Quat::lerp(transform().localRotation(), originalRotation, 10 * world().deltaTime()));
        // The blend only nears the rest rotation, so rest is the engine's quaternion equality.
        if (Quat::approxEqual(transform().localRotation(), originalRotation)) {
            restoreRotation = false;
            fullRot = false;
        }
    }
}

void RichagDrag::onPointerDown() {
    lastMousePos = pointer(world());
    restoreRotation = false;
    mouseDown = true;
}

// The z component alone is pushed and clamped; the rotation is left as it comes out.
void RichagDrag::onPointerDrag() {
    Vec3 now = pointer(world());
    Quat q = transform().localRotation();
    // With the default speed of 1, a pointer move of 1 unit up from -2 gives -1, which is clamped
    // to -1.78.
    q.z = mathf::clamp(q.z + (now.y - lastMousePos.y) * dragSpeed, minY, maxY);
    transform().setLocalRotation(q);
    // Keeps the next delta relative to this event; otherwise the distance already dragged would be
    // added again.
    lastMousePos = now;
}

void RichagDrag::onPointerUp() {
    restoreRotation = true;
    mouseDown = false;
    // The flag comes from update, so the lever must have been seen at its end before this release
    // for it to count.
    if (boxOpened) invoke("LateCall", 0.5);
    if (fullRot) {
        if (auto* sound = object().get<AudioSource>()) sound->play();
        world().log().write("sound");
    }
}

void RichagDrag::LateCall() {
    // Leaves the old focus first, because BoxOpen requests a new one that must not be dropped
    // straight away.
    leaveFocus(world());
    if (auto* level = Box ? Box->get<Level_eb2>() : nullptr) level->BoxOpen();
}

void RichagDrag::bind(Binder<RichagDrag>& b) {
    b.field("Box", &RichagDrag::Box);
    b.field("dragSpeed", &RichagDrag::dragSpeed);
    b.field("minY", &RichagDrag::minY);
    b.field("maxY", &RichagDrag::maxY);
    b.field("originalRotation", &RichagDrag::originalRotation);
    b.field("lastMousePos", &RichagDrag::lastMousePos);
    b.field("mouseDown", &RichagDrag::mouseDown);
    b.field("restoreRotation", &RichagDrag::restoreRotation);
    b.field("fullRot", &RichagDrag::fullRot);
    b.field("boxOpened", &RichagDrag::boxOpened);
    b.field("boxPreOpened", &RichagDrag::boxPreOpened);
    b.method("LateCall", &RichagDrag::LateCall);
}
