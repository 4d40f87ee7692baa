/*
 * Slides a part along world y and stores it in the inventory when it meets "end_point_sh". Nothing
 * in the class sets `shtiftPressed` or `shtiftReleased`; they are written from outside and decide
 * when a drag counts.
 */
#include "boxes/shared/mouseDrag_y_axis.h"

#include "boxes/shared/BoxPattern.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "shell/InventoryScript.h"

// Looked up by name, replacing any reference the field held before.
void mouseDrag_y_axis::start() { GUI = world().find("GUI"); }

void mouseDrag_y_axis::onPointerDown() {
    Vec2 p = world().input().mousePosition();
    lastMousePos = Vec3{p.x, p.y, 0};
}

void mouseDrag_y_axis::onPointerDrag() {
    if (!shtiftPressed || shtiftReleased || blockerOn(world())) return;
    Vec2 now = world().input().mousePosition();
    Vec3 p = transform().position();
    // Uses only the move since the last step: with `dragSpeed` 0.01, a pointer move of 5 upwards
    // adds 0.05, held to minY..maxY.
    p.y = mathf::clamp(p.y + (now.y - lastMousePos.y) * dragSpeed, minY, maxY);
    transform().setPosition(p);
    lastMousePos = Vec3{now.x, now.y, 0};
}

void mouseDrag_y_axis::onTriggerEnter(Collider& other) {
    if (other.object().name() != "end_point_sh") return;
    if (Inventory)
        if (auto* inventory = Inventory->get<InventoryScript>()) inventory->PutItemToInventory(object().name(), true);
    // Hidden only after its name has been handed to the inventory. The sound belongs to `GUI`, so
    // it does not depend on the part being active.
    object().setActive(false);
    if (GUI)
        if (auto* sound = GUI->get<AudioSource>()) sound->play();
}

void mouseDrag_y_axis::bind(Binder<mouseDrag_y_axis>& b) {
    b.field("dragSpeed", &mouseDrag_y_axis::dragSpeed);
    b.field("minY", &mouseDrag_y_axis::minY);
    b.field("maxY", &mouseDrag_y_axis::maxY);
    b.field("Box", &mouseDrag_y_axis::Box);
    b.field("shtiftPressed", &mouseDrag_y_axis::shtiftPressed);
    b.field("shtiftReleased", &mouseDrag_y_axis::shtiftReleased);
    b.field("lockOpened", &mouseDrag_y_axis::lockOpened);
    b.field("Inventory", &mouseDrag_y_axis::Inventory);
    b.field("GUI", &mouseDrag_y_axis::GUI);
}
