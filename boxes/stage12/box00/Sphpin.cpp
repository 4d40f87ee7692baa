/*
 * Turns the pin with a sideways drag and slides it out with a downward one. The pointer callbacks
 * mark the hold and move the local z, while update measures the pose and, during a hold, refreshes
 * canRot and canMoveDown and applies the turn. Those two flags hand one motion over to the other:
 * near 80 degrees canMoveDown lets onPointerDrag work, and once the pin has left pushedIn canRot
 * stops the turning. Reaching the outer end runs comeOut, which reports to Level_1.
 */
#include "boxes/stage12/box00/Sphpin.h"

#include <algorithm>

#include "boxes/shared/FadeInAndOut.h"
#include "boxes/stage12/box00/Level_1.h"
#include "engine/Animation.h"
#include "engine/Input.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/World.h"

void Sphpin::start() {
    _sensitivity = 0.1f;
    _rotation = Vec3{0, 0, 1};
}

Vec3 Sphpin::pointer() const {
    Vec2 p = world().input().mousePosition();
    return Vec3{p.x, p.y, 0};
}

void Sphpin::setLocalZ(float z) {
    Vec3 p = transform().localPosition();
    transform().setLocalPosition(Vec3{p.x, p.y, z});
}

void Sphpin::onPointerDown() {
    _isRotating = true;
    lastMousePos = pointer();
    _mouseReference = lastMousePos;
}

void Sphpin::onPointerUp() { _isRotating = false; }

// Dragging down pulls the pin out.
void Sphpin::onPointerDrag() {
    if (!canMoveDown || opened) return;
    Vec3 now = pointer();
    setLocalZ(mathf::clamp(transform().localPosition().z - (now.y - lastMousePos.y) * dragSpeed, pushedIn, pulledOut));
    lastMousePos = now;
}

void Sphpin::update() {
    PosX = transform().localPosition().z;
    RotZ = transform().eulerAngles().z;
    float a = ClampAngle(RotZ, 0, 81);
    // Held in until first turned.
    if (!canRot && !canMoveDown) setLocalZ(pushedIn);
    // The threshold sits just under pulledOut (0.05631202), so a drag clamped at the outer end
    // passes it.
    if (!opened && PosX > 0.05631f) comeOut();
    if (!_isRotating) return;

    _mouseOffset = pointer() - _mouseReference;
    _rotation.z = _mouseOffset.x * _sensitivity;
    if (RotZ > 79.99f && RotZ < 150) {
        _rotation.z = mathf::clamp(_rotation.z, -1, 0);  // only back, a degree a frame
        canMoveDown = true;
    } else {
        canMoveDown = false;
    }
    if (RotZ < 1) {
        _rotation.z = mathf::clamp(_rotation.z, 0, 1);
        canMoveDown = false;
    }
    canRot = PosX <= pushedIn;
    JustZ = _rotation.z;
    Vec3 e = transform().eulerAngles();
    transform().setEulerAngles(Vec3{e.x, e.y, a});
    if (canRot) transform().rotate(Vec3{0, 0, _rotation.z});
    // Moving the reference along makes the next offset one frame's motion: 5 units sideways give
    // 0.5 degrees at a sensitivity of 0.1.
    _mouseReference = pointer();
}

void Sphpin::comeOut() {
    // Keeps update from calling in here again and ends further dragging.
    opened = true;
    if (auto* animation = object().get<Animation>()) animation->play();
    if (auto* renderer = object().get<MeshRenderer>(); renderer && trMap) renderer->setMaterial(trMap);
    startRoutine(fadeInAndOut(&object(), false, 1));
    if (box)
        if (auto* level = box->get<Level_1>()) {
            level->SendHint();
            level->boxPreOpened = true;
        }
}

// Angles above 180 count as negative turns. With limits 0 and 81, 100 becomes 81 and 350 becomes
// 360, the same direction as 0.
float Sphpin::ClampAngle(float angle, float from, float to) {
    if (angle < 0) angle += 360;
    if (angle > 180) return std::max(angle, from + 360);
    return std::min(angle, to);
}

void Sphpin::bind(Binder<Sphpin>& b) {
    b.field("RotZ", &Sphpin::RotZ);
    b.field("JustZ", &Sphpin::JustZ);
    b.field("PosX", &Sphpin::PosX);
    b.field("canRot", &Sphpin::canRot);
    b.field("opened", &Sphpin::opened);
    b.field("box", &Sphpin::box);
    b.field("trMap", &Sphpin::trMap);
    b.field("canMoveDown", &Sphpin::canMoveDown);
    b.field("dragSpeed", &Sphpin::dragSpeed);
}
