/*
 * Coordinates box 3: which sides can be focused, which parts are live there, and where the hex key
 * may go. update takes in the camera's focus and the puzzle's keeperOpened before gateColliders
 * runs, so the colliders match this frame's state. FinalBox writes BoxOpened and calls SendHint
 * from outside. The hex key goes in through CheckItemAndSlot, which judges the drop by the
 * collider update last saw under the pointer.
 */
#include "boxes/stage12/box03/Level_3_1.h"

#include <array>

#include "boxes/shared/BoxPattern.h"
#include "boxes/stage12/box03/TwoButsPuzzle.h"
#include "camera/ZellOrbitCam.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "shell/HintController.h"
#include "shell/InventoryScript.h"

namespace {
const std::array<FocusEntry, 6> focusTable = {{
    {"focus_2buts", false, 1.5f, -75, 50, 0},
    {"focus_hint", false, 2, -180, 25, 0},
    {"focus_final_box", false, 2, 70, 25, 0},
    {"focus_hex", false, 3, -75, 50, 0},
    {"focus_hex_keeper", false, 3, -75, 50, 0},
    {"focus_final", false, 1.5f, 0, 50, 0},
}};
}  // namespace

void Level_3_1::start() { SendHint(58); }

void Level_3_1::update() {
    if (ZellOrbitCam* camera = mainOrbitCam(world())) CurrentFocus = camera->CurrentFocus;
    // Copied each frame and not latched, so TwoButsSolved follows keeperOpened both ways.
    if (TwoButsSciptKeeper)
        if (auto* puzzle = TwoButsSciptKeeper->get<TwoButsPuzzle>()) TwoButsSolved = puzzle->keeperOpened;
    gateColliders();
    if (Collider* hit = colliderUnderPointer(world())) DraggedToSlot = hit;
}

// Later rules win: a side's parts are live only while that side is focused.
void Level_3_1::gateColliders() {
    const std::string& f = CurrentFocus;
    // With no focus the sides themselves can be picked; FocusFinal joins them after FinalBox::open
    // has set BoxOpened.
    if (f.empty()) {
        EnableBoxCollider(Focus2Buts.get());
        EnableBoxCollider(FocusHex.get());
        EnableBoxCollider(FocusFinalBox.get());
        EnableBoxCollider(FocusHexKeeper.get());
        if (HexAreaCollider) HexAreaCollider->setActive(false);
        if (BoxOpened) EnableBoxCollider(FocusFinal.get());
    }
    // The bolt's hit area comes up only over the bolt with the key in it.
    if (f == "focus_hex" && HexKey && HexKey->activeInHierarchy() && HexAreaCollider)
        HexAreaCollider->setActive(true);
    // Written in both directions each frame, so the two buttons go dead as soon as the focus moves
    // elsewhere.
    bool buttonsLive = f == "focus_2buts";
    setBoxCollider(lButCollider.get(), buttonsLive);
    setBoxCollider(rButCollider.get(), buttonsLive);
    // Applies under any focus and on each frame, so a solved puzzle puts this collider back on
    // even if other code turned it off.
    if (TwoButsSolved) EnableBoxCollider(HexKeyCollider.get());
}

void Level_3_1::FocusOnElement(Object* focus) {
    if (focus) focusByTable(world(), *focus, CurrentFocus, focusTable);
}

// Takes HexKey_Item on Bolt and ignores other pairs. Showing HexKey here is what allows
// gateColliders to raise HexAreaCollider in focus_hex.
void Level_3_1::CheckItemAndSlot(std::string item) {
    if (item != "HexKey_Item" || !droppedOn(DraggedToSlot.get(), "Bolt")) return;
    if (HexKey) HexKey->setActive(true);
    // The droppedOn test above has matched the slot, which is why it is dereferenced without
    // another check. From here on HexAreaCollider stands in for the bolt's own collider.
    DisableBoxCollider(&DraggedToSlot->object());
    DraggedItem = item;
    if (Inventory)
        if (auto* inventory = Inventory->get<InventoryScript>()) inventory->UseItemFromInventory(item);
}

// FinalBox::UnlockBox also comes through here, with label 60.
void Level_3_1::SendHint(int label) {
    ::showHint(HintController.get(), label);
}

void Level_3_1::EnableBoxCollider(Object* obj) { setBoxCollider(obj, true); }

void Level_3_1::DisableBoxCollider(Object* obj) { setBoxCollider(obj, false); }

void Level_3_1::bind(Binder<Level_3_1>& b) {
    b.field("Focus2Buts", &Level_3_1::Focus2Buts);
    b.field("FocusHex", &Level_3_1::FocusHex);
    b.field("FocusHexKeeper", &Level_3_1::FocusHexKeeper);
    b.field("FocusFinalBox", &Level_3_1::FocusFinalBox);
    b.field("FocusFinal", &Level_3_1::FocusFinal);
    b.field("CurrentFocus", &Level_3_1::CurrentFocus);
    b.field("HexKeyCollider", &Level_3_1::HexKeyCollider);
    b.field("lButCollider", &Level_3_1::lButCollider);
    b.field("rButCollider", &Level_3_1::rButCollider);
    b.field("HexAreaCollider", &Level_3_1::HexAreaCollider);
    b.field("HexKey", &Level_3_1::HexKey);
    b.field("DraggedItem", &Level_3_1::DraggedItem);
    b.field("DraggedToSlot", &Level_3_1::DraggedToSlot);
    b.field("Inventory", &Level_3_1::Inventory);
    b.field("TwoButsSciptKeeper", &Level_3_1::TwoButsSciptKeeper);
    b.field("TwoButsSolved", &Level_3_1::TwoButsSolved);
    b.field("BoxOpened", &Level_3_1::BoxOpened);
    b.field("HintController", &Level_3_1::HintController);
    b.method("FocusOnElement", &Level_3_1::FocusOnElement);
    b.method("CheckItemAndSlot", &Level_3_1::CheckItemAndSlot);
    b.method("SendHint", &Level_3_1::SendHint);
    b.method("EnableBoxCollider", &Level_3_1::EnableBoxCollider);
    b.method("DisableBoxCollider", &Level_3_1::DisableBoxCollider);
}
