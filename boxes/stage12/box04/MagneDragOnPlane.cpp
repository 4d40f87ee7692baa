/*
 * Slides the magnet with the pointer and keeps it turned toward Arrow; onPointerDown stores the
 * depth and the offset that later drag calls use.
 */
#include "boxes/stage12/box04/MagneDragOnPlane.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/World.h"

void MagneDragOnPlane::update() {
    if (!Arrow) return;
    Vec3 along = Arrow->transform().position() - transform().position();
    along.y = 0;
    transform().setRotation(Quat::slerp(transform().rotation(), Quat::lookRotation(along), 10 * world().deltaTime()));
}

Vec3 MagneDragOnPlane::pointerInWorld(const Camera& camera) const {
    Vec2 p = world().input().mousePosition();
    return camera.screenToWorldPoint(Vec3{p.x, p.y, screenPoint.z});
}

void MagneDragOnPlane::onPointerDown() {
    Camera* camera = Camera::main(world());
    if (!camera) return;
    // Must come before pointerInWorld, which reads screenPoint.z as its depth.
    screenPoint = camera->worldToScreenPoint(transform().position());
    // Keeps the grabbed spot under the pointer, so the magnet's centre does not jump there on the
    // first drag.
    offset = transform().position() - pointerInWorld(*camera);
}

void MagneDragOnPlane::onPointerDrag() {
    Camera* camera = Camera::main(world());
    if (!camera) return;
    Vec3 p = pointerInWorld(*camera) + offset;
    // Replaces the height and clamps the rest: (1.4, 2.6, 0) becomes (0.9, 2, 0).
    transform().setPosition(Vec3{mathf::clamp(p.x, minX, maxX), height, mathf::clamp(p.z, minZ, maxZ)});
}

void MagneDragOnPlane::bind(Binder<MagneDragOnPlane>& b) {
    b.field("Arrow", &MagneDragOnPlane::Arrow);
    b.field("screenPoint", &MagneDragOnPlane::screenPoint);
    b.field("offset", &MagneDragOnPlane::offset);
}
