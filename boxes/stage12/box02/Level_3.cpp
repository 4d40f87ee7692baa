/*
 * Runs box 2 from lock to bolt to lid. update ties the bolt's angle to the lock, copies the
 * camera's focus and the collider under the pointer, and watches the bolt's world x; gateColliders
 * then picks the live colliders from focus and flags. A tap on the bolt plays two chained tweens
 * and sets shtiftPressed, and its arrival at endPos sets shtiftReleased and calls BoxPreOpen. Both
 * flags together hand control to the lid, which BoxOpen swings open.
 */
#include "boxes/stage12/box02/Level_3.h"

#include <array>

#include "boxes/shared/BoxPattern.h"
#include "camera/ZellOrbitCam.h"
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "shell/HintController.h"
#include "shell/InventoryScript.h"

namespace {
const std::array<FocusEntry, 3> focusTable = {{
    {"focus_shtift", false, 1.5f, -40, 7.75f, 0},
    {"focus_lock", false, 1.5f, 90, 7.75f, 0},
    {"focus_upper", false, 4, -25, 25, 0},
}};

// An empty holder, or one without an AudioSource, stays silent.
void playSound(const ObjectRef& holder) {
    if (holder)
        if (auto* sound = holder->get<AudioSource>()) sound->play();
}
}  // namespace

void Level_3::start() { showHint(55); }

void Level_3::update() {
    // The key turns the lock, and the lock turns the bolt.
    if (Shtift && Lock) Shtift->transform().setLocalEulerAngles({Lock->transform().localEulerAngles().y - 90, 0, 0});
    if (ZellOrbitCam* camera = mainOrbitCam(world())) CurrentFocus = camera->CurrentFocus;

    // The bolt counts as slid out only on a frame whose ray hits something.
    if (Collider* hit = colliderUnderPointer(world())) {
        DraggedToSlot = hit;
        // An exact match, so the bolt has to be put at x 2 precisely; the 1.73 where ReleaseShtift
        // sends it doesn't count. BoxPreOpen sets boxPreOpened, which keeps this from running
        // again on the next frame.
        if (Shtift && Shtift->transform().position().x == endPos && !boxPreOpened) {
            shtiftReleased = true;
            DisableBoxCollider(FocusShtift.get());
            DisableBoxCollider(Shtift.get());
            EnableBoxCollider(FocusKrishka.get());
            BoxPreOpen();
        }
    }
    gateColliders();
}

// Later rules win: the parts of a side are tappable only while that side is focused.
void Level_3::gateColliders() {
    const std::string& f = CurrentFocus;
    // The tap and the slide both have to be done before the lid takes over from the bolt.
    const bool boltDone = shtiftPressed && shtiftReleased;
    if (f == "focus_lock") {
        EnableBoxCollider(SpinPref.get());
        if (Key && Key->activeSelf()) EnableBoxCollider(KeyHitArea.get());
    }
    if (f.empty()) {
        EnableBoxCollider(FocusLock.get());
        DisableBoxCollider(SpinPref.get());
        DisableBoxCollider(KeyHitArea.get());
    }
    // While focus_lock or focus_upper is held, neither collider is touched here and both keep
    // their last state.
    if (!boltDone) {
        if (f == "focus_shtift") EnableBoxCollider(Shtift.get());
        if (f.empty()) {
            DisableBoxCollider(Shtift.get());
            EnableBoxCollider(FocusShtift.get());
        }
    }
    if (boltDone) {
        // Without the boxOpened test, the collider that BoxOpen switches off would come back on
        // the next frame in this focus.
        if (f == "focus_upper" && !boxOpened) EnableBoxCollider(Krishka.get());
        if (f != "focus_upper") DisableBoxCollider(Krishka.get());
    }
    if (boxPreOpened && f.empty()) EnableBoxCollider(FocusKrishka.get());
}

// A null focus is ignored, which covers BoxPreOpen when FocusKrishka is unset.
void Level_3::FocusOnElement(Object* focus) {
    if (focus) focusByTable(world(), *focus, CurrentFocus, focusTable);
}

// Puts the key in when Key1_Item is dropped on Disc; other pairs change nothing. The active Key is
// what lets gateColliders switch KeyHitArea on in focus_lock.
void Level_3::CheckItemAndSlot(std::string item) {
    if (item != "Key1_Item" || !droppedOn(DraggedToSlot.get(), "Disc")) return;
    if (Key) Key->setActive(true);
    DisableBoxCollider(Lock.get());
    DraggedItem = item;
    if (Inventory)
        if (auto* inventory = Inventory->get<InventoryScript>()) inventory->UseItemFromInventory(item);
    playSound(&object());
}

void Level_3::LockOpened() {
    lockOpened = true;
    showHint(56);
    playSound(Krishka);
}

// First half of the tap: the bolt goes to x 1.52, and the tween's end calls ReleaseShtift by its
// bound name. A press is ignored while blockerOn holds or once ReleaseShtift has set
// shtiftPressed.
void Level_3::PressOnShtift() {
    if (shtiftPressed || blockerOn(world()) || !Shtift) return;
    world().tweens().moveTo(*Shtift, {{"X", 1.52f}, {"time", 0.2f}, {"easeType", "linear"}, {"loopType", "none"},
                                      {"delay", 0}, {"oncomplete", "ReleaseShtift"}, {"oncompletetarget", &object()}});
    playSound(Shtift);
}

// Second half: the bolt moves on to 1.73, which leaves 0.27 to go to endPos. shtiftPressed is set
// as this tween starts and doesn't wait for the bolt to arrive.
void Level_3::ReleaseShtift() {
    if (Shtift)
        world().tweens().moveTo(*Shtift, {{"X", 1.73f}, {"time", 0.2f}, {"easeType", "linear"}, {"loopType", "none"},
                                          {"delay", 0}, {"oncompletetarget", &object()}});
    shtiftPressed = true;
}

// Turns the lid by a slight -0.005 and asks for its focus; BoxOpen later adds -0.3, for -0.305 in
// all.
void Level_3::BoxPreOpen() {
    if (Krishka)
        world().tweens().rotateBy(*Krishka, {{"X", -0.005f}, {"time", 0.3f}, {"easeType", "linear"},
                                             {"loopType", "none"}, {"delay", 0}, {"oncompletetarget", &object()}});
    boxPreOpened = true;
    playSound(Krishka);
    showHint(57);
    FocusOnElement(FocusKrishka.get());
}

void Level_3::BoxOpen() {
    DisableBoxCollider(Krishka.get());
    if (Krishka)
        world().tweens().rotateBy(*Krishka, {{"X", -0.3f}, {"time", 1.f}, {"easeType", "linear"}, {"loopType", "none"},
                                             {"delay", 0}, {"oncompletetarget", &object()}});
    boxOpened = true;
    playSound(OpenSound);
    if (NullCollider) NullCollider->setActive(false);
}

// The leading :: reaches the free function, which this member's name would otherwise hide.
void Level_3::showHint(int labelID) {
    ::showHint(HintController.get(), labelID);
}

void Level_3::unFocus() {
    leaveFocus(world());
}

void Level_3::EnableBoxCollider(Object* obj) { setBoxCollider(obj, true); }

void Level_3::DisableBoxCollider(Object* obj) { setBoxCollider(obj, false); }

void Level_3::bind(Binder<Level_3>& b) {
    b.field("NullCollider", &Level_3::NullCollider);
    b.field("Shtift", &Level_3::Shtift);
    b.field("OpenSound", &Level_3::OpenSound);
    b.field("FocusShtift", &Level_3::FocusShtift);
    b.field("Krishka", &Level_3::Krishka);
    b.field("FocusKrishka", &Level_3::FocusKrishka);
    b.field("FocusLock", &Level_3::FocusLock);
    b.field("Lock", &Level_3::Lock);
    b.field("SpinPref", &Level_3::SpinPref);
    b.field("KeyHitArea", &Level_3::KeyHitArea);
    b.field("Key", &Level_3::Key);
    b.field("shtiftPressed", &Level_3::shtiftPressed);
    b.field("shtiftReleased", &Level_3::shtiftReleased);
    b.field("boxOpened", &Level_3::boxOpened);
    b.field("boxPreOpened", &Level_3::boxPreOpened);
    b.field("CurrentFocus", &Level_3::CurrentFocus);
    b.field("DraggedItem", &Level_3::DraggedItem);
    b.field("DraggedToSlot", &Level_3::DraggedToSlot);
    b.field("Inventory", &Level_3::Inventory);
    b.field("HintController", &Level_3::HintController);
    b.field("lockOpened", &Level_3::lockOpened);
    b.method("FocusOnElement", &Level_3::FocusOnElement);
    b.method("CheckItemAndSlot", &Level_3::CheckItemAndSlot);
    b.method("LockOpened", &Level_3::LockOpened);
    b.method("PressOnShtift", &Level_3::PressOnShtift);
    b.method("ReleaseShtift", &Level_3::ReleaseShtift);
    b.method("BoxPreOpen", &Level_3::BoxPreOpen);
    b.method("BoxOpen", &Level_3::BoxOpen);
    b.method("unFocus", &Level_3::unFocus);
    b.method("EnableBoxCollider", &Level_3::EnableBoxCollider);
    b.method("DisableBoxCollider", &Level_3::DisableBoxCollider);
}
