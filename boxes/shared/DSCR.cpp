/*
 * Lets a drag turn an object about its local y axis and opens the box when the turn reaches its
 * lower limit. A press stores the starting rotation, pivot and pointer angle, and every drag works
 * from those, so errors don't build up. Each update clamps the angle to min and max.
 */
#include "boxes/shared/DSCR.h"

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

void DSCR::onPointerDown() {
    v3StartRot = transform().localEulerAngles();
    if (Camera* camera = Camera::main(world())) {
        Vec3 pivot = camera->screenToWorldPoint(transform().localPosition());
        v2Axis = Vec2{pivot.x, pivot.y};
    }
    fStartAngle = pointerAngle(world(), v2Axis);
}

void DSCR::onPointerDrag() {
    if (dOpened) return;
    float a = pointerAngle(world(), v2Axis);
    Vec3 e = v3StartRot;
    // Converts radians to degrees and reverses the sense: a pointer turn of 0.5 radians lowers y
    // by about 28.6.
    e.y = v3StartRot.y + (a - fStartAngle) * -57.29578f;
    transform().setLocalEulerAngles(e);
}

void DSCR::update() {
    Vec3 e = transform().localEulerAngles();
    e.y = mathf::clamp(e.y, min, max);
    transform().setLocalEulerAngles(e);
    // The clamp turns anything below min into min, which this test looks for; dOpened makes the
    // opening happen once.
    if (transform().localEulerAngles().y != min || dOpened) return;
    setBoxCollider(&object(), false);
    setBoxCollider(Key.get(), true);
    dOpened = true;
    min = 0;
    if (Box) Box->sendMessage("BoxOpen", 0);
}

void DSCR::ApplyMaxValue(float value) { max = value; }

void DSCR::bind(Binder<DSCR>& b) {
    b.field("v3StartRot", &DSCR::v3StartRot);
    b.field("v2Axis", &DSCR::v2Axis);
    b.field("fStartAngle", &DSCR::fStartAngle);
    b.field("Box", &DSCR::Box);
    b.field("Key", &DSCR::Key);
    b.field("min", &DSCR::min);
    b.field("max", &DSCR::max);
    b.field("dOpened", &DSCR::dOpened);
    b.method("ApplyMaxValue", &DSCR::ApplyMaxValue);
}
