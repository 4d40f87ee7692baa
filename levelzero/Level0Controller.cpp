/*
 * Moves tapped objects tagged "item" into a list of slots and lets the player select and use them.
 * A tap goes from update to PutItemToInventory, which stores the object's name, hides the object
 * and shows its icon. SelectItem copies a slot's name to CurrentItem, which FlashingSector,
 * InsertItem and CloseItemInfo then read, so selection has to come first. Picking up certain items
 * also closes a quest, and checkFocus leaves the collider of a closed quest alone.
 */
#include "levelzero/Level0Controller.h"

#include <array>

#include "boxes/shared/BoxPattern.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Input.h"
#include "engine/UiImage.h"
#include "engine/World.h"
#include "levelzero/PointerRay.h"

namespace {
const char* const emptySlot = "0";
// The position in this list is the quest index used by closeQuest and questInactive, so reordering
// it would tie the flags to other objects.
const std::array<const char*, 7> focusObjects = {
    "focusBack", "focusFront", "focusUp1", "focusFront1", "focusFront2", "focusRight", "focusLeft"};
const std::array<const char*, 5> highlights = {"gl_0", "gl_1", "gl_2", "gl_3", "gl_4"};
const int usedIcon = 3;

struct ItemIcon {
    const char* name;
    int icon;
};
// The icon is an index into InvIcons. Names are compared whole here, and "cabs" and "key" share
// picture 0.
const ItemIcon itemIcons[] = {{"cabs", 0}, {"item_dev", 1}, {"key", 0}, {"card", 2}, {"Scroll", 3}, {"CeLL", 4}};

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void playSound(World& world, const char* objectName) {
    Object* holder = world.find(objectName);
    if (auto* source = holder ? holder->get<AudioSource>() : nullptr) source->play();
}
}  // namespace

void Level0Controller::update() {
    if (secIsFlash && scFlsh) {
        if (auto* image = scFlsh->get<UiImage>()) {
            // The fraction runs 0 to 1 and back over two seconds, and alpha is its complement: at
            // time 1.25 it is 0.75, which leaves alpha 0.25.
            float fraction = mathf::pingPong(float(world().time()), 1);
            image->colour = Color::lerp(Color{1, 1, 1, 1}, Color{1, 1, 1, 0}, fraction);
        }
    }
    if (!world().input().mouseButtonDown(0)) return;
    auto hit = hitUnderPointer(world(), 100);
    if (!hit || hit->collider->object().tag() != "item") return;
    if (Object* picked = world().find(hit->collider->object().name())) PutItemToInventory(picked);
}

void Level0Controller::PutItemToInventory(Object* picked) {
    if (!picked) return;
    playSound(world(), "pickSound");
    const std::string name = picked->name();
    // item starts at -1, so the first pick lands in slot 0. Clearing a slot does not lower it, so
    // slots are handed out in order and not reused.
    item = item + 1;
    if (item < int(inventory.size())) {
        inventory[item] = name;
        picked->setActive(false);
        for (const ItemIcon& entry : itemIcons)
            if (name == entry.name) showIcon(item, entry.icon);
        if (name == "CeLL") playSound(world(), "Inventory");
    }
    // Quest 0 is "focusBack" and quest 3, closed by "CeLL", is "focusFront1". The flag is set
    // before focus is left, so a checkFocus run from then on already skips that object.
    if (name == "cabs") {
        closeQuest(0);
        leaveFocus(world());
    } else if (name == "CeLL") {
        closeQuest(3);
        leaveFocus(world());
    }
}

void Level0Controller::SelectItem(int slot) {
    FlashingSector(nullptr);
    // FlashingSector raises this flag whenever the previous CurrentItem was not the empty marker,
    // so it has to be lowered after that call, not before.
    secIsFlash = false;
    // A slot button bound to a slot the list lacks selects nothing, as an empty slot would.
    CurrentItem = slot >= 0 && slot < int(inventory.size()) ? inventory[slot] : emptySlot;
    if (CurrentItem != "Scroll" && closeBut) closeBut->setActive(false);
}

void Level0Controller::FlashingSector(Object* highlight) {
    clearHighlights();
    // With nothing selected the highlights are only cleared; scFlsh and secIsFlash keep their
    // values.
    if (CurrentItem == emptySlot) return;
    scFlsh = highlight;
    secIsFlash = true;
}

void Level0Controller::InsertItem() {
    for (int slot = 0; slot < int(inventory.size()); ++slot) {
        FlashingSector(nullptr);
        secIsFlash = false;
        // Names match by substring. A used key only changes its icon and keeps its slot text,
        // while "cabs" is also emptied a second later.
        if (contains(inventory[slot], "key") && contains(CurrentItem, "key")) showIcon(slot, usedIcon);
        if (contains(inventory[slot], "cabs") && contains(CurrentItem, "cabs")) {
            showIcon(slot, usedIcon);
            startRoutine(clearInvSlot(slot));
        }
    }
}

Routine Level0Controller::clearInvSlot(int slot) {
    // The slot keeps its text during the wait, so the index is tested against the list as it is
    // afterwards.
    co_await waitSeconds(1);
    // The marker is one character; a plain assignment here trips a false GCC 12 warning.
    if (slot >= 0 && slot < int(inventory.size())) inventory[slot].assign(1, *emptySlot);
}

void Level0Controller::CloseItemInfo() {
    if (CurrentItem == "Scroll")
        if (Object* sheet = world().find("paperPeace")) sheet->setActive(false);
    if (closeBut) closeBut->setActive(false);
}

void Level0Controller::showInventory(Object* panel) {
    if (panel) panel->setActive(!panel->activeInHierarchy());
}

void Level0Controller::checkFocus() {
    for (int quest = 0; quest < int(focusObjects.size()); ++quest) {
        // A quest beyond the end of questInactive counts as open: with three flags, quests 3 to 6
        // still get their colliders enabled.
        bool done = quest < int(questInactive.size()) && questInactive[quest];
        if (!done) setBoxCollider(world().find(focusObjects[quest]), true);
    }
}

void Level0Controller::closeQuest(int index) {
    if (index >= 0 && index < int(questInactive.size())) questInactive[index] = true;
}

void Level0Controller::showIcon(int slot, int icon) {
    // Only upper bounds are tested, so callers must pass a slot and an icon that are not negative.
    if (slot >= int(invent.size()) || !invent[slot] || icon >= int(InvIcons.size())) return;
    if (auto* image = invent[slot]->get<UiImage>()) image->sprite = InvIcons[icon];
}

// Hides the highlights by setting alpha to 0 and leaves the objects active, so update can make one
// visible again through its colour alone.
void Level0Controller::clearHighlights() {
    for (const char* name : highlights) {
        Object* highlight = world().find(name);
        if (auto* image = highlight ? highlight->get<UiImage>() : nullptr) image->colour = Color{1, 1, 1, 0};
    }
}
