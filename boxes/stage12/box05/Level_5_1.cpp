/*
 * Places electrodes in the sockets, lights beams from their positions and, when three beams are
 * on, enables the nixie board. update() keeps the focus and the last drop target current and sets
 * colliders. CheckItemAndSlot uses that target, moves the electrode there and calls checkBeam,
 * which records the item in `nodes` and tests the whole pattern again. RemoveFromSlot frees a
 * socket. `nodes`, `nodesObj` and socketLabels share one index order, on which the beam rules
 * rest.
 */
#include "boxes/stage12/box05/Level_5_1.h"

#include <array>

#include "boxes/shared/BoxPattern.h"
#include "boxes/stage12/box05/NixieScript.h"
#include "camera/ZellOrbitCam.h"
#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "shell/HintController.h"
#include "shell/InventoryScript.h"

namespace {

// Indexes into socketLabels: "N" is 0, "E" is 2 and "SW" is 5. Reordering the labels would move
// the beam rules to other sockets.
const int north = 0, east = 2, southWest = 5;

// The socket index of an object name, or -1 for anything that is not a socket.
int socketIndex(const std::string& name) {
    // "razE" gives 2; "E" alone or "razX" gives -1, which callers use to reject the target.
    const std::vector<std::string>& labels = Level_5_1::socketLabels.names;
    for (int i = 0; i < int(labels.size()); ++i)
        if (name == "raz" + labels[i]) return i;
    return -1;
}

void playSound(Object* holder) {
    if (holder)
        if (auto* sound = holder->get<AudioSource>()) sound->play();
}

}  // namespace

void Level_5_1::start() { SendHint(64); }

void Level_5_1::update() {
    ZellOrbitCam* camera = mainOrbitCam(world());
    if (camera) CurrentFocus = camera->CurrentFocus;

    // A frame with nothing under the pointer keeps the last target.
    if (Collider* target = dropTargetUnderPointer(world())) DraggedToSlot = target;
    gateColliders();
}

// The lamp's collider goes on only in the front view with the keeper open, and losing the focus
// turns it off again. KeeperOpened and DoorOpened are read here, not set.
void Level_5_1::gateColliders() {
    if (CurrentFocus.empty()) {
        for (const ObjectRef* point : {&FocusHint2, &FocusFront, &FocusUp, &FocusLeft, &FocusRight, &FocusBack})
            EnableBoxCollider(point->get());
        DisableBoxCollider(LampItem.get());
        if (DoorOpened) EnableBoxCollider(FocusHint1.get());
    }
    if (CurrentFocus == "focus_front" && KeeperOpened) EnableBoxCollider(LampItem.get());
}

void Level_5_1::FocusOnElement(Object* focus) {
    if (!focus) return;
    // With the keeper open the front view looks down onto the lamp.
    const std::array<FocusEntry, 9> focusTable = {{
        {"focus_up", false, 3.3f, 5, 50, 0},
        {"focus_front", false, 1, 270, KeeperOpened ? 45.f : 5.f, 0},
        {"focus_left", false, 2.2f, 11, 10, 0},
        {"focus_right", false, 1.3f, 175, 5, 0},
        {"focus_back", false, 1.74f, 95, 5, 0},
        {"sw_dir_hint", false, 1, 95, 45, 0},
        {"n_dir_hint", false, 1, 250, 28, 0},
        {"focus_door_cut", true, 5, 132, 5, 2.5f},
        {"focus_front_cut", true, 5, 222, 35, 2.5f},
    }};
    focusByTable(world(), *focus, CurrentFocus, focusTable);
}

void Level_5_1::CheckItemAndSlot(std::string item) {
    Object* electrode = electrodeFor(item);
    Collider* slot = DraggedToSlot.get();
    if (!electrode || !slot) return;
    Object& socket = slot->object();
    // Nothing has changed up to here, so a wrong item or target does not use up the item.
    if (socketIndex(socket.name()) < 0) return;

    Vec3 p = socket.transform().position();
    electrode->setActive(true);
    electrode->transform().setPosition({p.x, p.y + 0.15f, p.z});
    // Sent before checkBeam, so that its hint 67 is the later one when a red or green electrode
    // completes the beams.
    if (item == "e_red_Item" || item == "e_green_Item") SendHint(66);
    DisableBoxCollider(&socket);
    DraggedItem = item;
    checkBeam(socket.name(), item);
    if (Inventory)
        if (auto* inventory = Inventory->get<InventoryScript>()) inventory->UseItemFromInventory(item);
}

// Null stands both for an unknown item and for an electrode reference that is not set;
// CheckItemAndSlot stops on either.
Object* Level_5_1::electrodeFor(const std::string& item) const {
    if (item == "e_red_Item") return RedElectrode.get();
    if (item == "e_green_Item") return GreenElectrode.get();
    if (item == "e_blue_Item") return BlueElectrode.get();
    return nullptr;
}

void Level_5_1::RemoveFromSlot(std::string item) {
    for (int i = 0; i < int(nodes.size()); ++i) {
        // Matches part of the stored name, so "e_red" clears "e_red_Item". An empty argument is
        // found in every string and so clears all entries.
        if (nodes[i].find(item) == std::string::npos) continue;
        nodes[i] = "";
        if (i < int(nodesObj.size())) EnableBoxCollider(nodesObj[i].get());
    }
}

void Level_5_1::checkBeam(std::string socket, std::string item) {
    int i = socketIndex(socket);
    if (i < 0) return;
    // Grows only as needed: socket 5 with an empty list makes six entries, the first five empty.
    if (i >= int(nodes.size())) nodes.resize(i + 1);
    nodes[i] = item;

    // Every beam needs red at SW. The rules read `nodes`, not just the new item, so the order of
    // placing does not matter: green at E alone stops here, red at SW then lights beam 0, and blue
    // at N lights beams 1 and 2.
    if (node(southWest) != "e_red_Item") return;
    bool greenAtEast = node(east) == "e_green_Item";
    bool blueAtNorth = node(north) == "e_blue_Item";
    if (greenAtEast || blueAtNorth) playSound(world().find("LightBeams"));
    if (greenAtEast) {
        lightBeam(0);
        // The electrodes of a lit beam lose their colliders; red belongs to both pairs, so either
        // beam does this to it.
        DisableBoxCollider(GreenElectrode.get());
        DisableBoxCollider(RedElectrode.get());
    }
    if (blueAtNorth) {
        lightBeam(1);
        DisableBoxCollider(BlueElectrode.get());
        DisableBoxCollider(RedElectrode.get());
    }
    if (greenAtEast && blueAtNorth) lightBeam(2);

    // Reads the beam objects themselves, so a missing entry in lightBeams counts as off and holds
    // back the finish.
    if (beamOn(0) && beamOn(1) && beamOn(2)) {
        if (auto* animation = object().get<Animation>()) animation->play();
        if (NixiesScr)
            if (auto* board = NixiesScr->get<NixieScript>()) board->EnableBoard();
        SendHint(67);
    }
}

const std::string& Level_5_1::node(int i) const {
    // Returned by reference, so the empty string must outlive the call; sockets beyond the list
    // read as empty.
    static const std::string none;
    return i < int(nodes.size()) ? nodes[i] : none;
}

bool Level_5_1::beamOn(int i) const {
    return i < int(lightBeams.size()) && lightBeams[i] && lightBeams[i]->activeSelf();
}

void Level_5_1::lightBeam(int i) {
    if (i < int(lightBeams.size()) && lightBeams[i]) lightBeams[i]->setActive(true);
}

void Level_5_1::SendHint(int label) {
    ::showHint(HintController.get(), label);
}

void Level_5_1::unFocus() {
    leaveFocus(world());
}

void Level_5_1::EnableBoxCollider(Object* obj) { setBoxCollider(obj, true); }

void Level_5_1::DisableBoxCollider(Object* obj) { setBoxCollider(obj, false); }

void Level_5_1::BoxPreOpen() {
    if (Krishka)
        world().tweens().rotateBy(*Krishka, {{"X", -0.005f}, {"time", 0.3f}, {"easeType", "linear"},
                                             {"loopType", "none"}, {"delay", 0}, {"oncompletetarget", &object()}});
    boxPreOpened = true;
    // The slight opening sounds from the lid, the full one in BoxOpen from this object.
    playSound(Krishka.get());
}

void Level_5_1::BoxOpen() {
    // The two leaves turn by opposite amounts, -0.25 and 0.25; a missing leaf is skipped without
    // stopping the other.
    for (auto [leaf, turn] : {std::pair{Krishka.get(), -0.25f}, std::pair{Krishka2.get(), 0.25f}})
        if (leaf)
            world().tweens().rotateBy(*leaf, {{"Z", turn}, {"time", 0.5f}, {"easeType", "linear"},
                                              {"loopType", "none"}, {"delay", 0}, {"oncompletetarget", &object()}});
    boxOpened = true;
    playSound(&object());
}

// Offered to scene bindings like the other boxes' buttons; this box has none of its own.
void Level_5_1::PressOnBut() {}
void Level_5_1::ReleaseButton() {}
void Level_5_1::Focus() {}

void Level_5_1::bind(Binder<Level_5_1>& b) {
    b.field("RedElectrode", &Level_5_1::RedElectrode);
    b.field("GreenElectrode", &Level_5_1::GreenElectrode);
    b.field("BlueElectrode", &Level_5_1::BlueElectrode);
    b.field("NixiesScr", &Level_5_1::NixiesScr);
    b.field("lightBeams", &Level_5_1::lightBeams);
    b.field("nodes", &Level_5_1::nodes);
    // Entry i must be the object named "raz" plus label i, or RemoveFromSlot would enable another
    // socket's collider.
    b.field("nodesObj", &Level_5_1::nodesObj);
    b.field("FocusFront", &Level_5_1::FocusFront);
    b.field("FocusBack", &Level_5_1::FocusBack);
    b.field("FocusUp", &Level_5_1::FocusUp);
    b.field("FocusLeft", &Level_5_1::FocusLeft);
    b.field("FocusRight", &Level_5_1::FocusRight);
    b.field("FocusHint1", &Level_5_1::FocusHint1);
    b.field("FocusHint2", &Level_5_1::FocusHint2);
    b.field("LampItem", &Level_5_1::LampItem);
    b.field("Krishka", &Level_5_1::Krishka);
    b.field("Krishka2", &Level_5_1::Krishka2);
    b.field("boxOpened", &Level_5_1::boxOpened);
    b.field("boxPreOpened", &Level_5_1::boxPreOpened);
    b.field("CurrentFocus", &Level_5_1::CurrentFocus);
    b.field("DoorOpened", &Level_5_1::DoorOpened);
    b.field("KeeperOpened", &Level_5_1::KeeperOpened);
    b.field("DraggedItem", &Level_5_1::DraggedItem);
    b.field("DraggedToSlot", &Level_5_1::DraggedToSlot);
    b.field("Inventory", &Level_5_1::Inventory);
    b.field("HintController", &Level_5_1::HintController);
    b.method("FocusOnElement", &Level_5_1::FocusOnElement);
    b.method("CheckItemAndSlot", &Level_5_1::CheckItemAndSlot);
    b.method("RemoveFromSlot", &Level_5_1::RemoveFromSlot);
    b.method("SendHint", &Level_5_1::SendHint);
    b.method("unFocus", &Level_5_1::unFocus);
    b.method("EnableBoxCollider", &Level_5_1::EnableBoxCollider);
    b.method("DisableBoxCollider", &Level_5_1::DisableBoxCollider);
    b.method("BoxPreOpen", &Level_5_1::BoxPreOpen);
    b.method("BoxOpen", &Level_5_1::BoxOpen);
    b.method("PressOnBut", &Level_5_1::PressOnBut);
    b.method("ReleaseButton", &Level_5_1::ReleaseButton);
    b.method("Focus", &Level_5_1::Focus);
}
