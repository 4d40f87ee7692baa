/*
 * Moves the safe through its stages using two flags and the current focus. Each frame update
 * copies the camera's focus, remembers the collider under the pointer and lets gateColliders
 * decide what can be touched. A lamp dropped on its slot makes CheckItemAndSlot switch on the UV
 * parts and the scanner. Safe_keypad calls BoxPreOpen once its code is right, and BoxOpen then
 * swings the door and marks the box open. The methods here set the two flags and none clears them.
 */
#include "boxes/stage34/box11/Level_sb1.h"

#include <array>

#include "boxes/shared/BoxPattern.h"
#include "camera/ZellOrbitCam.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "shell/InventoryScript.h"

namespace {
// The names double as focus states: gateColliders compares CurrentFocus with "focus_door" and
// "focus_inbox", so renaming a row means changing those tests too.
const std::array<FocusEntry, 5> focusTable = {{
    {"focus_scaner", false, 1, 1, 5, 0},
    {"focus_door", false, 3, 30, 5, 0},
    {"focus_h2", false, 2, 180, 10, 0},
    {"focus_inbox", false, 2, 30, 5, 0},
    {"focus_h3", false, 1, 90, 5, 0},
}};

TweenArgs linearTween(float time) {
    return {{"time", time}, {"easeType", "linear"}, {"loopType", "none"}, {"delay", 0}};
}
}  // namespace

void Level_sb1::start() { SendHint(78); }

void Level_sb1::update() {
    // The focus has to be refreshed before gateColliders reads it, or the colliders would follow
    // the previous frame's focus.
    if (ZellOrbitCam* camera = mainOrbitCam(world())) CurrentFocus = camera->CurrentFocus;
    // A frame with nothing under the pointer keeps the old value, so CheckItemAndSlot tests the
    // last collider the pointer met, which may no longer be under it.
    if (Collider* hit = colliderUnderPointer(world())) DraggedToSlot = hit;
    gateColliders();
}

// Later rules win: the door is draggable only in its focus once loose, the prize only
// reachable once the door is open.
void Level_sb1::gateColliders() {
    const std::string& f = CurrentFocus;
    if (f.empty()) {
        setBoxCollider(Door.get(), false);
        setBoxCollider(FocusHint1.get(), true);
        setBoxCollider(FocusHint3.get(), true);
        setBoxCollider(FocusKeypad.get(), true);
        setBoxCollider(PaperC.get(), false);
        // With both flags set, FocusDoor is switched on here and off again in the next block, so
        // the pass ends with FocusInbox on and FocusDoor and FocusKeypad off. Swapping the blocks
        // would leave FocusDoor on.
        if (boxPreOpened) {
            setBoxCollider(FocusDoor.get(), true);
            setBoxCollider(FocusKeypad.get(), false);
        }
        if (boxOpened) {
            setBoxCollider(FocusInbox.get(), true);
            setBoxCollider(FocusDoor.get(), false);
        }
    }
    // Inside a focus this method only switches colliders on. They stay on until the focus is empty
    // again and the block above resets them.
    if (f == "focus_door" && boxPreOpened) setBoxCollider(Door.get(), true);
    if ((f == "focus_door" || f == "focus_inbox") && boxOpened) setBoxCollider(PaperC.get(), true);
}

void Level_sb1::FocusOnElement(Object* focus) {
    if (focus) focusByTable(world(), *focus, CurrentFocus, focusTable);
}

void Level_sb1::CheckItemAndSlot(std::string item) {
    // Both the item and the remembered collider must match; otherwise the method returns before
    // the item is taken from the inventory.
    if (item != "Lamp_Item" || !droppedOn(DraggedToSlot.get(), "hint2_col")) return;
    if (UVLight) UVLight->setActive(true);
    DraggedItem = item;
    if (Inventory)
        if (auto* inventory = Inventory->get<InventoryScript>()) inventory->UseItemFromInventory(item);
    if (scanOff) scanOff->setActive(false);
    if (scanOn) scanOn->setActive(true);
    setBoxCollider(scan.get(), true);
    if (uvCatcher)
        if (auto* renderer = uvCatcher->get<MeshRenderer>()) renderer->setMaterial(uv);
    SendHint(79);
}

// Safe_keypad::switchLocks calls this a second after the right code.
void Level_sb1::BoxPreOpen() {
    if (Door) {
        TweenArgs loose = linearTween(0.3f);
        loose.push_back({"Z", -0.01f});
        world().tweens().rotateBy(*Door, loose);
    }
    boxPreOpened = true;
    // Only the Light component goes dark. The UVLight object is not deactivated here, so a test of
    // its active state does not see this change.
    if (UVLight)
        if (auto* light = UVLight->get<Light>()) light->setEnabled(false);
    if (UVHint) UVHint->setActive(false);
    ReleaseButton();
    if (Door)
        if (auto* sound = Door->get<AudioSource>()) sound->play();
}

void Level_sb1::BoxOpen() {
    if (Door) {
        TweenArgs swing = linearTween(1);
        swing.push_back({"Z", -0.1f});
        world().tweens().rotateBy(*Door, swing);
    }
    // Set as the swing starts, not when its one second is over, so the next gateColliders pass
    // already enables PaperC in the door's focus.
    boxOpened = true;
}

void Level_sb1::SendHint(int id) { showHint(HintController.get(), id); }

void Level_sb1::ReleaseButton() {
    if (!Button) return;
    TweenArgs slide = linearTween(0.3f);
    // A fixed X target, so a repeated call leaves the button in the same place.
    slide.push_back({"X", -0.6595f});
    world().tweens().moveTo(*Button, slide);
}

void Level_sb1::unFocus() { leaveFocus(world()); }

void Level_sb1::Focus() {}

void Level_sb1::PressOnBut() {}

void Level_sb1::bind(Binder<Level_sb1>& b) {
    b.field("HintController", &Level_sb1::HintController);
    b.field("Inventory", &Level_sb1::Inventory);
    b.field("UVLight", &Level_sb1::UVLight);
    b.field("UVHint", &Level_sb1::UVHint);
    b.field("uvCatcher", &Level_sb1::uvCatcher);
    b.field("uv", &Level_sb1::uv);
    b.field("scan", &Level_sb1::scan);
    b.field("scanOn", &Level_sb1::scanOn);
    b.field("scanOff", &Level_sb1::scanOff);
    b.field("Door", &Level_sb1::Door);
    b.field("Button", &Level_sb1::Button);
    b.field("PaperC", &Level_sb1::PaperC);
    b.field("FocusHint1", &Level_sb1::FocusHint1);
    b.field("FocusHint3", &Level_sb1::FocusHint3);
    b.field("FocusKeypad", &Level_sb1::FocusKeypad);
    b.field("FocusDoor", &Level_sb1::FocusDoor);
    b.field("FocusInbox", &Level_sb1::FocusInbox);
    b.field("boxPreOpened", &Level_sb1::boxPreOpened);
    b.field("boxOpened", &Level_sb1::boxOpened);
    b.field("CurrentFocus", &Level_sb1::CurrentFocus);
    b.field("DraggedToSlot", &Level_sb1::DraggedToSlot);
    b.field("DraggedItem", &Level_sb1::DraggedItem);
    b.method("FocusOnElement", &Level_sb1::FocusOnElement);
    b.method("CheckItemAndSlot", &Level_sb1::CheckItemAndSlot);
    b.method("BoxPreOpen", &Level_sb1::BoxPreOpen);
    b.method("BoxOpen", &Level_sb1::BoxOpen);
    b.method("SendHint", &Level_sb1::SendHint);
    b.method("ReleaseButton", &Level_sb1::ReleaseButton);
    b.method("unFocus", &Level_sb1::unFocus);
    b.method("Focus", &Level_sb1::Focus);
    b.method("PressOnBut", &Level_sb1::PressOnBut);
}
