/*
 * Runs the box from the magnet drop to the open lid. update() copies the camera's focus, turns the
 * needle, remembers the collider under the pointer and then sets the colliders, so that last step
 * works on the focus just read. CheckItemAndSlot shows the magnet when its item lands on
 * "magnet_area". The trigger in tenColCheck sets lockActive, and LockerDrag reads it and calls
 * BoxPreOpen at the end of the lever's way. boxPreOpened and boxOpened choose the collider rules,
 * and this class never sets them back.
 */
#include "boxes/stage12/box04/Level_4.h"

#include <array>

#include "boxes/shared/BoxPattern.h"
#include "boxes/shared/FadeInAndOut.h"
#include "camera/ZellOrbitCam.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "shell/HintController.h"
#include "shell/InventoryScript.h"

namespace {
// gateColliders compares the same "focus_lock" and "focus_upper" strings, so a rename must cover
// both places.
const std::array<FocusEntry, 3> focusTable = {{
    {"focus_lock", false, 1.5f, 15, 20, 0},
    {"focus_upper", false, 4, 15, 25, 0},
    {"focus_up", false, 3, 0, 70, 0},
}};

void playSound(Object* holder) {
    if (holder)
        if (auto* sound = holder->get<AudioSource>()) sound->play();
}

// The rotation that faces along `from` to `to`, level with the ground.
Quat levelLookRotation(Vec3 from, Vec3 to) {
    Vec3 along = to - from;
    // Dropping the height leaves just the heading: from (0, 2, 0) to (3, 5, 4) the direction is
    // (3, 0, 4), so the needle turns without tilting.
    along.y = 0;
    return Quat::lookRotation(along);
}
}  // namespace

void Level_4::start() { SendHint(61); }

void Level_4::update() {
    if (ZellOrbitCam* camera = mainOrbitCam(world())) CurrentFocus = camera->CurrentFocus;
    if (!boxPreOpened) turnNeedle();
    // A miss keeps the last collider, so the slot is still known on a frame with nothing under the
    // pointer.
    if (Collider* hit = colliderUnderPointer(world())) DraggedToSlot = hit;
    gateColliders();
}

// The needle follows the magnet even before it is placed, and freezes once the lid is ajar.
void Level_4::turnNeedle() {
    if (!Arrow || !Magnet) return;
    Transform& needle = Arrow->transform();
    Quat target = levelLookRotation(needle.position(), Magnet->transform().position());
    // Covers a share of the remaining angle per frame: at 0.02 s the factor is 0.2, so a gap of 90
    // degrees shrinks to 72. The needle eases toward the magnet rather than snapping.
    needle.setRotation(Quat::slerp(needle.rotation(), target, 10 * world().deltaTime()));
}

// Later rules win: the lever works from the lock and the lid, the lid and the prize only
// from the lid once the box is ajar.
void Level_4::gateColliders() {
    // Runs every frame, so a collider changed elsewhere is set again if the current focus has a
    // rule for it. A focus without a rule, such as "focus_up", leaves the colliders as they were.
    const std::string& f = CurrentFocus;
    if (f.empty()) {
        if (!boxPreOpened) {
            EnableBoxCollider(FocusLock.get());
            EnableBoxCollider(FocusUp.get());
            DisableBoxCollider(Lock.get());
        } else {
            DisableBoxCollider(FocusLock.get());
            DisableBoxCollider(FocusUp.get());
            DisableBoxCollider(Krishka.get());
            EnableBoxCollider(FocusKrishka.get());
            if (boxOpened) DisableBoxCollider(bElect.get());
        }
    }
    if (f == "focus_lock") setBoxCollider(Lock.get(), !boxPreOpened);
    if (f == "focus_upper") {
        if (!boxPreOpened) {
            EnableBoxCollider(Lock.get());
        } else {
            DisableBoxCollider(FocusUp.get());
            EnableBoxCollider(Krishka.get());
            DisableBoxCollider(Lock.get());
            if (boxOpened) EnableBoxCollider(bElect.get());
        }
    }
}

void Level_4::FocusOnElement(Object* focus) {
    if (focus) focusByTable(world(), *focus, CurrentFocus, focusTable);
}

void Level_4::CheckItemAndSlot(std::string item) {
    // Another item or target returns before anything changes, so the item is used up only after a
    // good drop.
    if (item != "Magnet_Item" || !droppedOn(DraggedToSlot.get(), "magnet_area")) return;
    if (Magnet) Magnet->setActive(true);
    DraggedToSlot->setEnabled(false);
    DraggedItem = item;
    if (Inventory)
        if (auto* inventory = Inventory->get<InventoryScript>()) inventory->UseItemFromInventory(item);
    // The same hint that tenColCheck sends when the needle leaves the mark.
    SendHint(62);
}

void Level_4::BoxPreOpen() {
    if (Krishka)
        world().tweens().rotateBy(*Krishka, {{"X", -0.005f}, {"time", 0.3f}, {"easeType", "linear"},
                                             {"oncompletetarget", &object()}, {"loopType", "none"}, {"delay", 0}});
    boxPreOpened = true;
    playSound(&object());
    // These numbers repeat the "focus_upper" row of focusTable; change them together to keep one
    // view.
    if (ZellOrbitCam* camera = mainOrbitCam(world())) camera->focusOnSide(FocusKrishka.get(), 4, 15, 25);
    // A second call repeats the tween, the sound and the camera move, but the material swap and
    // the fade run just once.
    if (opened) return;
    if (MagnetMats)
        if (auto* renderer = MagnetMats->get<MeshRenderer>()) renderer->setMaterials({Semi1, Semi2});
    startRoutine(fadeInAndOut(MagnetMats.get(), false, 1));
    opened = true;
}

void Level_4::BoxOpen() {
    DisableBoxCollider(Krishka.get());
    // Turns sixty times as far as BoxPreOpen, -0.3 against -0.005, and takes one second instead of
    // 0.3.
    if (Krishka)
        world().tweens().rotateBy(*Krishka, {{"X", -0.3f}, {"time", 1}, {"easeType", "linear"},
                                             {"oncompletetarget", &object()}, {"loopType", "none"}, {"delay", 0}});
    boxOpened = true;
    playSound(Krishka.get());
}

void Level_4::SendHint(int label) {
    ::showHint(HintController.get(), label);
}

void Level_4::Focus() {
    // Shares the 1.5 of the "focus_lock" row but not its angles, so this view differs from the one
    // in focusTable.
    if (ZellOrbitCam* camera = mainOrbitCam(world())) camera->focusOnSide(FocusLock.get(), 1.5f, -226.5f, 7.75f);
}

void Level_4::unFocus() {
    leaveFocus(world());
}

void Level_4::EnableBoxCollider(Object* obj) { setBoxCollider(obj, true); }

void Level_4::DisableBoxCollider(Object* obj) { setBoxCollider(obj, false); }

// This box has no button; the pair stays for callers by name.
void Level_4::PressOnBut() {}

void Level_4::ReleaseButton() {}

// The magnet fades both of its halves, and cannot be dragged while it goes.
Routine Level_4::fadeInAndOut(Object* objectToFade, bool fadeIn, float duration) {
    // The leading :: is needed: without it the name finds this member, which takes three
    // arguments.
    return ::fadeInAndOut(objectToFade, fadeIn, duration, MeshFade{2, Magnet});
}

void Level_4::bind(Binder<Level_4>& b) {
    b.field("MagnetMats", &Level_4::MagnetMats);
    b.field("Lock", &Level_4::Lock);
    b.field("FocusLock", &Level_4::FocusLock);
    b.field("FocusUp", &Level_4::FocusUp);
    b.field("Krishka", &Level_4::Krishka);
    b.field("FocusKrishka", &Level_4::FocusKrishka);
    b.field("Arrow", &Level_4::Arrow);
    b.field("bElect", &Level_4::bElect);
    b.field("Magnet", &Level_4::Magnet);
    b.field("Semi1", &Level_4::Semi1);
    b.field("Semi2", &Level_4::Semi2);
    // Not read in this class: tenColCheck sets it and LockerDrag copies it each frame to allow the
    // drag.
    b.field("lockActive", &Level_4::lockActive);
    b.field("DraggedItem", &Level_4::DraggedItem);
    b.field("DraggedToSlot", &Level_4::DraggedToSlot);
    b.field("Inventory", &Level_4::Inventory);
    b.field("boxOpened", &Level_4::boxOpened);
    b.field("boxPreOpened", &Level_4::boxPreOpened);
    b.field("CurrentFocus", &Level_4::CurrentFocus);
    b.field("opened", &Level_4::opened);
    b.field("HintController", &Level_4::HintController);
    b.method("FocusOnElement", &Level_4::FocusOnElement);
    b.method("CheckItemAndSlot", &Level_4::CheckItemAndSlot);
    b.method("BoxPreOpen", &Level_4::BoxPreOpen);
    b.method("BoxOpen", &Level_4::BoxOpen);
    b.method("SendHint", &Level_4::SendHint);
    b.method("Focus", &Level_4::Focus);
    b.method("unFocus", &Level_4::unFocus);
    b.method("EnableBoxCollider", &Level_4::EnableBoxCollider);
    b.method("DisableBoxCollider", &Level_4::DisableBoxCollider);
    b.method("PressOnBut", &Level_4::PressOnBut);
    b.method("ReleaseButton", &Level_4::ReleaseButton);
}
