/*
 * Runs the central state of box 8, which the sliding tiles, the gate, the side buttons and the
 * lever all call into. DoorsOpen first moves the focus, then slides one door pair after a delay,
 * and the end of that slide brings out the pair's buttons. Once the button code is accepted,
 * RestoreButs pulls the buttons in and RestoreDoors shuts the doors behind them. The steps are
 * chained by method name through invoke and tween callbacks, so each one returns long before its
 * movement is over. The update method polls the camera focus and the collider under the pointer,
 * and the item and collider logic relies on both.
 */
#include "boxes/stage34/box08/Level_eb2.h"

#include <array>

#include "boxes/shared/BoxPattern.h"
#include "camera/ZellOrbitCam.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "shell/InventoryScript.h"

namespace {

// Door targets along the world z axis.
const float rightDoorOpenZ = -0.7259719f;
// Taken with the closed values below, a left door travels about 0.48 towards positive z and a
// right door about 0.47 towards negative z, so the two doors of a pair move in opposite
// directions.
const float leftDoorOpenZ = 0.8709f;
const float rightDoorClosedZ = -0.2523752f;
const float leftDoorClosedZ = 0.3889703f;
// Button targets along the world x axis.
const float buttonOutX = -1.1581f;
// Out is the more negative x, about 0.1 from in. Side_Buts_code returns a pressed button to
// -1.1581 as well, so buttonOutX and that number must change together.
const float buttonInX = -1.057464f;

// A null holder or one without an AudioSource is passed over silently, so callers can hand in
// unset references.
void playSound(Object* holder) {
    if (holder)
        if (auto* sound = holder->get<AudioSource>()) sound->play();
}

}  // namespace

void Level_eb2::start() { SendHint(71); }

void Level_eb2::update() {
    // Without an orbit camera the last focus name stays in place.
    if (ZellOrbitCam* camera = mainOrbitCam(world())) CurrentFocus = camera->CurrentFocus;
    // Overwritten on a hit and kept otherwise, so CheckItemAndSlot sees the collider the pointer
    // last touched even if it is over nothing now.
    if (Collider* hit = colliderUnderPointer(world())) DraggedToSlot = hit;

    // Runs on every frame without a focus, which makes the focus points selectable again after
    // each return to the full view. The inbox point joins them once BoxOpen has set opened.
    if (CurrentFocus.empty()) {
        for (const ObjectRef* point : {&FocusScarab, &FocusButs, &FocusPuzzle, &FocusHint, &FocusRich})
            EnableBoxCollider(point->get());
        if (opened) EnableBoxCollider(FocusInbox.get());
    }
    if (CurrentFocus == "focus_inbox") EnableBoxCollider(Stone.get());
    // The two pairs may open in either order. ButsOpened latches the result so that hint 74 goes
    // out once and not on every frame.
    if (d1Opened && d2Opened && !ButsOpened) {
        ButsOpened = true;
        SendHint(74);
    }
}

// Accepts the one item that belongs on the scarab; any other item or slot leaves the state
// untouched. Activating RA also matters outside this class, because rearGate tests that its disc
// is active before it starts counting.
void Level_eb2::CheckItemAndSlot(std::string item) {
    if (item != "RA_Item" || !droppedOn(DraggedToSlot.get(), "ra_slot")) return;
    if (RA) RA->setActive(true);
    // With its collider off, the filled slot no longer answers the pointer.
    DraggedToSlot->setEnabled(false);
    DraggedItem = item;
    playSound(Scarab.get());
    if (Inventory)
        if (auto* inventory = Inventory->get<InventoryScript>()) inventory->UseItemFromInventory(item);
    SendHint(72);
}

void Level_eb2::FocusOnElement(Object* focus) {
    if (!focus) return;
    // Built once, on the first call. The array size is part of the type: a ninth row needs a
    // larger number, and a removed row without a smaller one would leave a blank entry at the end.
    static const std::array<FocusEntry, 8> focusTable = {{
        {"focus_scarab", false, 1.5f, 0, 5, 0},
        {"focus_puz", false, 2, 180, 5, 0},
        {"focus_hint", false, 2, 245, 75, 0},
        {"focus_buts", false, 2, 90, 5, 0},
        {"focus_rich", false, 2, -60, 5, 0},
        {"focus_inbox", false, 2, 285, 65, 0},
        {"focus_doors_cut", true, 2, 90, 5, 2.5f},
        {"focus_cup_cut", true, 2, 285, 65, 2.5f},
    }};
    focusByTable(world(), *focus, CurrentFocus, focusTable);
}

// Zero selects DoorsP1 and any other value DoorsP2; the sliding puzzle passes 0 and the gate
// passes 1. The doors start 1.5 s after the focus change is requested.
void Level_eb2::DoorsOpen(int dq) {
    FocusOnElement(FocusDoorsCut.get());
    playSound(&object());
    invoke(dq == 0 ? "DoorsP1" : "DoorsP2", 1.5);
}

// The flag is set when the slide starts, not when it ends. A hint is sent here just while the
// other pair is still shut, because update sends its own once both flags are set. Which hint it is
// depends on whether the disc is already placed.
void Level_eb2::DoorsP1() {
    slideDoor(DoorUR.get(), rightDoorOpenZ, "ButsToStart", 0);
    slideDoor(DoorDL.get(), leftDoorOpenZ, "ButsToStart", 0);
    d2Opened = true;
    if (!d1Opened) SendHint(RA && RA->activeInHierarchy() ? 72 : 71);
}

// Mirror of DoorsP1 for the other two doors; parameter 1 makes ButsToStart bring out the matching
// buttons.
void Level_eb2::DoorsP2() {
    slideDoor(DoorDR.get(), rightDoorOpenZ, "ButsToStart", 1);
    slideDoor(DoorUL.get(), leftDoorOpenZ, "ButsToStart", 1);
    d1Opened = true;
    if (!d2Opened) SendHint(73);
}

// Called by the tween of each door in the pair, so it runs twice per opening. The repeat does no
// harm to the result, since the targets are fixed and the colliders are simply switched on again.
void Level_eb2::ButsToStart(int bts) {
    Object* first = bts == 0 ? ButUR.get() : ButDR.get();
    Object* second = bts == 0 ? ButDL.get() : ButUL.get();
    slideButton(first, buttonOutX, nullptr);
    slideButton(second, buttonOutX, nullptr);
    EnableBoxCollider(first);
    EnableBoxCollider(second);
}

// Each button reports to RestoreDoors when it is in, so the doors start closing after the 1.5 s
// button slide and are shut about 3 s after this call. The order keeps the doors from closing on
// buttons that still stand out.
void Level_eb2::RestoreButs() {
    for (const ObjectRef* button : {&ButUR, &ButDL, &ButDR, &ButUL})
        slideButton(button->get(), buttonInX, "RestoreDoors");
    playSound(&object());
}

// Reached once per button; the repeats aim at the same closed positions. The null callback ends
// the chain here.
void Level_eb2::RestoreDoors() {
    slideDoor(DoorUR.get(), rightDoorClosedZ, nullptr, 0);
    slideDoor(DoorDR.get(), rightDoorClosedZ, nullptr, 0);
    slideDoor(DoorDL.get(), leftDoorClosedZ, nullptr, 0);
    slideDoor(DoorUL.get(), leftDoorClosedZ, nullptr, 0);
}

// Slides in 1.5 s at constant speed. The callback is given as a string and has to match a name
// registered in bind; param is attached only along with a callback.
void Level_eb2::slideDoor(Object* door, float z, const char* onComplete, int param) {
    if (!door) return;
    TweenArgs args = {{"Z", z}, {"time", 1.5f}, {"easeType", "linear"}, {"oncompletetarget", &object()},
                      {"loopType", "none"}, {"delay", 0}};
    if (onComplete) {
        args.push_back({"oncomplete", onComplete});
        args.push_back({"oncompleteparams", param});
    }
    world().tweens().moveTo(*door, args);
}

// Passes no parameter to its callback, so the named method must take none, as RestoreDoors does.
void Level_eb2::slideButton(Object* button, float x, const char* onComplete) {
    if (!button) return;
    TweenArgs args = {{"X", x}, {"time", 1.5f}, {"easeType", "linear"}, {"oncompletetarget", &object()},
                      {"loopType", "none"}, {"delay", 0}};
    if (onComplete) args.push_back({"oncomplete", onComplete});
    world().tweens().moveTo(*button, args);
}

// The lever can call this again on a later release. The slide and the focus change are then
// repeated, but the opened flag lets the sound play just once.
void Level_eb2::BoxOpen() {
    if (Krisha)
        world().tweens().moveTo(*Krisha, {{"X", -1.56f}, {"time", 0.8f}, {"easeType", "linear"},
                                          {"oncompletetarget", &object()}, {"loopType", "none"}, {"delay", 0}});
    FocusOnElement(FocusCupCut.get());
    if (opened) return;
    opened = true;
    playSound(Krisha.get());
}

void Level_eb2::SendHint(int clue) { ::showHint(HintController.get(), clue); }

void Level_eb2::unFocus() { leaveFocus(world()); }

void Level_eb2::BoxPreOpen() {}

void Level_eb2::EnableBoxCollider(Object* obje) { setBoxCollider(obje, true); }

void Level_eb2::DisableBoxCollider(Object* obje) { setBoxCollider(obje, false); }

// Registers members under string names. Those used by invoke and by tween callbacks, such as
// "DoorsP1" and "ButsToStart", must stay identical to the strings in the calls above.
void Level_eb2::bind(Binder<Level_eb2>& b) {
    b.field("FocusScarab", &Level_eb2::FocusScarab);
    b.field("FocusPuzzle", &Level_eb2::FocusPuzzle);
    b.field("FocusButs", &Level_eb2::FocusButs);
    b.field("FocusHint", &Level_eb2::FocusHint);
    b.field("FocusRich", &Level_eb2::FocusRich);
    b.field("FocusInbox", &Level_eb2::FocusInbox);
    b.field("FocusDoorsCut", &Level_eb2::FocusDoorsCut);
    b.field("FocusCupCut", &Level_eb2::FocusCupCut);
    b.field("DoorUR", &Level_eb2::DoorUR);
    b.field("DoorDL", &Level_eb2::DoorDL);
    b.field("DoorDR", &Level_eb2::DoorDR);
    b.field("DoorUL", &Level_eb2::DoorUL);
    b.field("ButUR", &Level_eb2::ButUR);
    b.field("ButDL", &Level_eb2::ButDL);
    b.field("ButDR", &Level_eb2::ButDR);
    b.field("ButUL", &Level_eb2::ButUL);
    b.field("Krisha", &Level_eb2::Krisha);
    b.field("Scarab", &Level_eb2::Scarab);
    b.field("RA", &Level_eb2::RA);
    b.field("Stone", &Level_eb2::Stone);
    b.field("Inventory", &Level_eb2::Inventory);
    b.field("HintController", &Level_eb2::HintController);
    b.field("CurrentFocus", &Level_eb2::CurrentFocus);
    b.field("DraggedToSlot", &Level_eb2::DraggedToSlot);
    b.field("DraggedItem", &Level_eb2::DraggedItem);
    b.field("d2Opened", &Level_eb2::d2Opened);
    b.field("d1Opened", &Level_eb2::d1Opened);
    b.field("ButsOpened", &Level_eb2::ButsOpened);
    b.field("boxPreOpened", &Level_eb2::boxPreOpened);
    b.field("opened", &Level_eb2::opened);
    b.method("CheckItemAndSlot", &Level_eb2::CheckItemAndSlot);
    b.method("FocusOnElement", &Level_eb2::FocusOnElement);
    b.method("DoorsOpen", &Level_eb2::DoorsOpen);
    b.method("DoorsP1", &Level_eb2::DoorsP1);
    b.method("DoorsP2", &Level_eb2::DoorsP2);
    b.method("ButsToStart", &Level_eb2::ButsToStart);
    b.method("RestoreButs", &Level_eb2::RestoreButs);
    b.method("RestoreDoors", &Level_eb2::RestoreDoors);
    b.method("BoxOpen", &Level_eb2::BoxOpen);
    b.method("SendHint", &Level_eb2::SendHint);
    b.method("unFocus", &Level_eb2::unFocus);
    b.method("BoxPreOpen", &Level_eb2::BoxPreOpen);
    b.method("EnableBoxCollider", &Level_eb2::EnableBoxCollider);
    b.method("DisableBoxCollider", &Level_eb2::DisableBoxCollider);
}
