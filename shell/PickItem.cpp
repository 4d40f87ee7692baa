/*
 * Moves a tapped item into the inventory and decides whether that completes the current box. The
 * box number is copied from the ImageFade on the GUI object every frame, and the tap handler reads
 * it together with the item's object name. Completion goes through complete(), which reports to
 * ImageFade, plays the sound and releases the camera.
 */
#include "shell/PickItem.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "shell/ImageFade.h"
#include "shell/InventoryScript.h"
#include "shell/ShellLinks.h"

namespace {

const char* const prizes[] = {"Handle_Item", "paper_Item",  "Melt_cube_Item", "Magnet_Item", "Battery_Item",
                              "Lamp_Item",   "scroll_Item", "RA_Item",        "ButPad_Item", "Stone_Item"};

// The whole name must match, and the box number plays no part.
bool isPrize(const std::string& name) {
    for (const char* p : prizes)
        if (name == p) return true;
    return false;
}

}  // namespace

void PickItem::start() { GUI = world().find("GUI"); }

void PickItem::update() {
    // Without a GUI or its ImageFade, box keeps its last value.
    if (auto* fade = GUI ? GUI->get<ImageFade>() : nullptr) box = fade->currentBox;
}

void PickItem::onPointerUpAsButton() {
    auto* inventory = Inventory ? Inventory->get<InventoryScript>() : nullptr;
    // With no free slot the item stays active in the scene and can be tapped again later.
    if (!inventory || !inventory->HasFreeSlot()) {
        world().log().write("InventoryFull");
        return;
    }
    const std::string name = object().name();
    inventory->PutItemToInventory(name, true);
    object().setActive(false);

    if (box == 0) {
        // Whichever of the pair is taken second completes the first box.
        if (name == "shtft_Item")
            for (const std::string& slot : inventory->Inventory)
                if (slot.find("Key1_Item") != std::string::npos) complete();
        if (name == "Key1_Item")
            for (const std::string& slot : inventory->Inventory)
                if (slot.find("shtft_Item") != std::string::npos) complete();
    }
    if (box == 1 && name == "box_3") complete();
    if (box == 4 && name == "e_blue_Item") complete();
    if (box == 5 && (name == "e_blue_Item" || name == "e_green_Item" || name == "e_red_Item")) {
        // An electrode taken back out of its socket.
        playPickSound();
        callByName(Box7.get(), "Level_5_1", "RemoveFromSlot", name);
    }
    if (isPrize(name)) complete();
    else playPickSound();
}

void PickItem::complete() {
    if (auto* fade = GUI ? GUI->get<ImageFade>() : nullptr) fade->CallLevelComplete();
    playPickSound();
    unFocusCamera(world());
}

void PickItem::playPickSound() {
    if (GUI) playAudio(*GUI);
}

void PickItem::bind(Binder<PickItem>& b) {
    b.field("Inventory", &PickItem::Inventory);
    b.field("GUI", &PickItem::GUI);
    b.field("box", &PickItem::box);
    b.field("Box7", &PickItem::Box7);
}
