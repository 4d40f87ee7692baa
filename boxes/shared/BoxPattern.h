#pragma once
#include <span>
#include <string>
#include <string_view>

class Collider;
class Object;
class World;
class ZellOrbitCam;

// Pieces every box controller uses the same way.

// One row of a controller's focus table: a focus point's whole name and the camera move for it.
struct FocusEntry {
    const char* name;
    bool cut;  // a cut-scene flight instead of a side focus
    float zoom, yaw, pitch;
    float seconds;  // cut-scenes only
};

// The orbit camera on the main camera; null without one.
ZellOrbitCam* mainOrbitCam(World& world);

// The first collider under the pointer through the main camera, at any distance.
Collider* colliderUnderPointer(World& world);

// The drop target of the boxes that aim only a dragged item: the collider under the pointer
// while an inventory item is dragged, otherwise the blocker's; null when nothing is under it.
Collider* dropTargetUnderPointer(World& world);

// What a press of the pointer this frame lands on, when the collider hit within `maxDistance`
// carries `tag`: the object found by that collider's name, as the props look it up; else null.
Object* pressedObjectTagged(World& world, std::string_view tag, float maxDistance = 100);

// Switches the box collider of `object`, if it has one.
void setBoxCollider(Object* object, bool on);

// Flies the camera by every entry named exactly like `focus`; other names move nothing.
void flyByFocusTable(ZellOrbitCam& camera, Object& focus, std::span<const FocusEntry> table);

// The steps every controller's FocusOnElement begins with: the name recorded, the point's box
// collider off, the camera's minimum zoom 1, then the flight by the table. False without a camera.
bool focusByTable(World& world, Object& focus, std::string& currentFocus, std::span<const FocusEntry> table);

// Writes a hint's label id into the HintController on `hints`, if it carries one.
void showHint(Object* hints, int labelID);

// Leaves the camera's focus.
void leaveFocus(World& world);

// Whether a drop landed on the slot named `slotName`. No collider under the pointer yet
// means the drop went nowhere.
bool droppedOn(const Collider* draggedToSlot, std::string_view slotName);

// Whether the input blocker "BLOCKER" is up (its box collider on).
bool blockerOn(World& world);
