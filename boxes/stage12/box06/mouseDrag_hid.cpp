/*
 * Slides a part along x with the pointer until it touches its end point, then marks it as pulled,
 * tells the box and hands it over to physics.
 */
#include "boxes/stage12/box06/mouseDrag_hid.h"

#include "boxes/shared/BoxPattern.h"
#include "boxes/stage12/box06/Level_5_2.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Rigidbody.h"
#include "engine/World.h"

namespace {
Vec3 pointer(World& world) {
    Vec2 p = world.input().mousePosition();
    return Vec3{p.x, p.y, 0};
}
}  // namespace

void mouseDrag_hid::onPointerDown() { lastMousePos = pointer(world()); }

void mouseDrag_hid::onPointerDrag() {
    if (blockerOn(world()) || partPulled) return;
    Vec3 now = pointer(world());
    Vec3 p = transform().position();
    // Adds the pointer's change since the last event. With speed 1, a part at -2 and a pointer
    // move of 5 give 3, which is clamped to maxX, -1.78 by default.
    p.x = mathf::clamp(p.x + (now.x - lastMousePos.x) * dragSpeed, minX, maxX);
    transform().setPosition(p);
    lastMousePos = now;
}

// partPulled lets this happen once; a second touch would add another Rigidbody. The flag is set
// even without a Box, so the part still falls.
void mouseDrag_hid::onTriggerEnter(Collider& other) {
    if (partPulled || other.object().name() != "end_point_hid") return;
    if (auto* level = Box ? Box->get<Level_5_2>() : nullptr) {
        level->hid_opened = true;
        showHint(level->HintController.get(), 112);
    }
    partPulled = true;
    // Out of its guide, the part falls.
    object().add<Rigidbody>();
}

void mouseDrag_hid::onCollisionEnter(const Collision& collision) {
    if (!collision.object || collision.object->name() != "Blob_noisy_shadow") return;
    if (auto* sound = object().get<AudioSource>()) sound->play();
}

void mouseDrag_hid::bind(Binder<mouseDrag_hid>& b) {
    b.field("dragSpeed", &mouseDrag_hid::dragSpeed);
    b.field("minX", &mouseDrag_hid::minX);
    b.field("maxX", &mouseDrag_hid::maxX);
    b.field("partPulled", &mouseDrag_hid::partPulled);
    b.field("Box", &mouseDrag_hid::Box);
}
