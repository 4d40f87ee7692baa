/*
 * Keeps the held items as names in Inventory and mirrors each slot on an object in invent, by its
 * name and its picture. Items are recognised by containment of a name fragment, both for choosing
 * an icon and for removal. Storing fills the last free slot and may raise the notification bar.
 * The panel and its button take turns on screen: each one's tween names the method that moves the
 * other, with InvOpened telling which is wanted.
 */
#include "shell/InventoryScript.h"

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/UiImage.h"
#include "engine/World.h"
#include "shell/ShellLinks.h"

namespace {

// Ties a name fragment to an index into ItemsIcons and to the label id shown in the notification
// bar.
struct ItemRow {
    const char* name;
    int icon;
    int label;  // notification text
};

// Tested by containment, in this order; every row a name contains applies.
const ItemRow itemTable[] = {
    {"Magnet_Item", 1, 27},     {"Key1_Item", 0, 23},      {"HexKey_Item", 2, 47},   {"shtft_Item", 4, 24},
    {"Lamp_Item", 5, 28},       {"Battery_Item", 8, 44},   {"RA_Item", 7, 43},       {"scroll_Item", 9, 45},
    {"paper_Item", 10, 26},     {"paperC_Item", 11, 46},   {"Coin_Item", 12, 48},    {"e_blue_Item", 14, 40},
    {"e_green_Item", 15, 42},   {"e_red_Item", 16, 41},    {"Stone_Item", 17, 86},   {"Matches_Item", 18, 93},
    {"Bottle_Item", 19, 94},    {"Sand_Item", 20, 95},     {"Shpilka_Item", 21, 96}, {"Melt_cube_Item", 24, 98},
    {"Gate_Key_Item", 25, 99},  {"ButPad_Item", 23, 97},
};

// No row of the table uses this icon; ChangeItemInInventory puts it in by hand.
const int changedItemIcon = 22;

// What each box starts with, by box index.
const std::vector<std::vector<const char*>> startItems = {
    {},
    {"shtft_Item", "Key1_Item"},
    {"Key1_Item"},
    {"paper_Item"},
    {"Magnet_Item"},
    {"e_blue_Item"},
    {"Lamp_Item"},
    {"Lamp_Item"},
    {"Lamp_Item", "RA_Item"},
    {"Lamp_Item", "Stone_Item"},
    {"Lamp_Item"},
    {"Lamp_Item", "Battery_Item"},
    {"Battery_Item", "Melt_cube_Item"},
    {"ButPad_Item", "Melt_cube_Item"},
};

// Case-sensitive. A shorter fragment reaches more names: "Lamp" would match "Lamp_Item" too.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// With four free slots, successive items go to 3, 2, 1 and 0. Returns -1 when none is free.
int InventoryScript::emptySlot() const {
    // The last empty slot wins, so items fill from the end.
    int found = -1;
    for (int i = 0; i < int(Inventory.size()); ++i)
        if (Inventory[i].empty()) found = i;
    return found;
}

// InvFull overrides the slots: while it is set, no item is accepted even if a slot is empty.
// PutItemToInventory makes the same two tests.
bool InventoryScript::HasFreeSlot() const { return !InvFull && emptySlot() >= 0; }

Sprite* InventoryScript::icon(int index) const {
    return index >= 0 && index < int(ItemsIcons.size()) ? ItemsIcons[index] : nullptr;
}

// Inventory may have more entries than invent has objects; a slot without an object or image
// simply shows nothing.
void InventoryScript::setSlotSprite(int slot, Sprite* sprite) {
    if (slot < 0 || slot >= int(invent.size()) || !invent[slot]) return;
    if (auto* image = invent[slot]->get<UiImage>()) image->sprite = sprite;
}

// Drops the item silently when there is no room, so callers that must know ask HasFreeSlot first.
// A name already held is stored a second time.
void InventoryScript::PutItemToInventory(const std::string& Obje, bool noty) {
    if (InvFull) return;
    int slot = emptySlot();
    if (slot < 0) return;
    item = slot;
    Inventory[slot] = Obje;
    if (slot < int(invent.size()) && invent[slot]) invent[slot]->setName(Obje);
    for (const ItemRow& row : itemTable) {
        // A name that matches no row, such as "box_3", still takes its slot but gets no icon and
        // no notification.
        if (!contains(Obje, row.name)) continue;
        setSlotSprite(slot, icon(row.icon));
        // Starting items come with noty false, so the bar stays away when a box opens.
        if (noty) ShowNotyBar(row.label, icon(row.icon));
    }
}

// Clears each slot whose name contains the fragment, not just the first. An item that is not held
// is no error.
void InventoryScript::UseItemFromInventory(std::string Item) {
    for (int i = 0; i < int(Inventory.size()); ++i) {
        if (!contains(Inventory[i], Item)) continue;
        setSlotSprite(i, nullItem);
        // The object goes back to a neutral name: slot 2 becomes "item2".
        if (i < int(invent.size()) && invent[i]) invent[i]->setName("item" + std::to_string(i));
        // This is what frees the slot, since emptySlot looks at the stored name and not at the
        // picture.
        Inventory[i] = "";
    }
}

// Only the picture changes. The stored name stays, so the item is still found and removed by its
// old name.
void InventoryScript::ChangeItemInInventory(std::string Item) {
    for (int i = 0; i < int(Inventory.size()); ++i)
        if (contains(Inventory[i], Item)) setSlotSprite(i, icon(changedItemIcon));
}

// Lists names containing "Item", in slot order. "box_3" occupies a slot yet is left out, so the
// size of this list is not the number of slots in use.
std::vector<std::string> InventoryScript::NotEmptySlots() const {
    std::vector<std::string> names;
    for (const std::string& name : Inventory)
        if (contains(name, "Item")) names.push_back(name);
    return names;
}

// Adds to what is held without clearing first. For box 1 with empty slots, "shtft_Item" lands in
// slot 3 and "Key1_Item" in slot 2.
void InventoryScript::CheckItems(int box) {
    if (box < 0 || box >= int(startItems.size())) return;
    for (const char* name : startItems[box]) PutItemToInventory(name, false);
}

void InventoryScript::ShowNotyBar(int Message, Sprite* icon) {
    if (!NotyBar) return;
    scaleTween(*NotyBar, {1, 1, 1});
    // The bar's children are found by position: 2 is the text, and the picture is child 1 of child
    // 3. Reordering them breaks this.
    setLabel(NotyBar->childAt(2), Message);
    if (Object* frame = NotyBar->childAt(3))
        if (Object* picture = frame->childAt(1))
            if (auto* image = picture->get<UiImage>()) image->sprite = icon;
    invoke("HideNotyBar", 2.5);
}

// Minus one, not zero: the bar's hidden state lies off screen.
void InventoryScript::HideNotyBar() {
    if (NotyBar) scaleTween(*NotyBar, {-1, -1, -1});
}

// Sends the button off the top and hands over to OpenInventory. With H = 1080 and a button 100
// high, the target is 2160 + 200 = 2360.
void InventoryScript::HideInventoryButton() {
    if (InvOpened || !InvBut) return;
    float H = float(screenHeight(world()));
    moveTween(*InvBut, "Y", 2 * H + 2 * rectHeight(*InvBut), object(), "OpenInventory", 0, 0.3f);
    // Set at once, not when the tween ends, so a second press during the slide is ignored.
    InvOpened = true;
}

void InventoryScript::OpenInventory() {
    if (InvPanel) moveTween(*InvPanel, "Y", float(screenHeight(world()) / 2), object(), "", 0, 0.3f);
}

// Reverse of HideInventoryButton: the panel leaves for one and a half screen heights, 1620 on a
// screen of 1080, and the button follows.
void InventoryScript::HideInventoryPanel() {
    // A drag in progress keeps the panel open.
    if (!InvOpened || cameraItemDrag(world())) return;
    int H = screenHeight(world());
    if (InvPanel) moveTween(*InvPanel, "Y", float(H + H / 2), object(), "ShowInventoryButton", 0, 0.3f);
    InvOpened = false;
}

void InventoryScript::ShowInventoryButton() {
    if (!InvBut) return;
    float H = float(screenHeight(world()));
    // Hidden with the in-game buttons (a box was just completed), it cannot slide back; it
    // waits in its place for them to show again.
    if (!InvBut->activeInHierarchy()) {
        Vec3 at = InvBut->transform().position();
        // Only Y changes, to the same resting height the tween below aims for.
        InvBut->transform().setPosition({at.x, H, at.z});
        return;
    }
    moveTween(*InvBut, "Y", H, object(), "", 0, 0.3f);
}

void InventoryScript::LevelCompleteIcons(int) {}

// HideNotyBar, OpenInventory and ShowInventoryButton are reached by name from this class, so their
// entries must keep these names.
void InventoryScript::bind(Binder<InventoryScript>& b) {
    b.field("Inventory", &InventoryScript::Inventory);
    b.field("invent", &InventoryScript::invent);
    b.field("ItemsIcons", &InventoryScript::ItemsIcons);
    b.field("nullItem", &InventoryScript::nullItem);
    b.field("item", &InventoryScript::item);
    b.field("InvFull", &InventoryScript::InvFull);
    b.field("InvBut", &InventoryScript::InvBut);
    b.field("InvPanel", &InventoryScript::InvPanel);
    b.field("NotyBar", &InventoryScript::NotyBar);
    b.field("InvOpened", &InventoryScript::InvOpened);
    b.method("UseItemFromInventory", &InventoryScript::UseItemFromInventory);
    b.method("ChangeItemInInventory", &InventoryScript::ChangeItemInInventory);
    b.method("CheckItems", &InventoryScript::CheckItems);
    b.method("HideNotyBar", &InventoryScript::HideNotyBar);
    b.method("HideInventoryButton", &InventoryScript::HideInventoryButton);
    b.method("OpenInventory", &InventoryScript::OpenInventory);
    b.method("HideInventoryPanel", &InventoryScript::HideInventoryPanel);
    b.method("ShowInventoryButton", &InventoryScript::ShowInventoryButton);
    b.method("LevelCompleteIcons", &InventoryScript::LevelCompleteIcons);
}
