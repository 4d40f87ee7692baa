#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Sprite.h"

// The level-zero box's controller on "Box": tap-to-pick items, a five-slot inventory of its
// own with a flashing highlight, item use and info, and a quest flag per focus object.
class Level0Controller : public Component {
public:
    std::vector<std::string> inventory;  // "0" marks an empty slot
    std::vector<ObjectRef> invent;       // slot images
    int item = -1;                       // the last slot given out
    ObjectRef closeBut;
    std::string CurrentItem;
    std::vector<bool> questInactive;  // per focus object: done, its collider stays as it is
    std::vector<Sprite*> InvIcons;
    bool secIsFlash = false;
    ObjectRef scFlsh;

    void update() override;

    void PutItemToInventory(Object* picked);
    void SelectItem(int slot);
    void FlashingSector(Object* highlight);
    void InsertItem();
    void CloseItemInfo();
    void showInventory(Object* panel);
    void checkFocus();
    Routine clearInvSlot(int slot);

    static void bind(Binder<Level0Controller>& b) {
        b.field("inventory", &Level0Controller::inventory);
        b.field("invent", &Level0Controller::invent);
        b.field("item", &Level0Controller::item);
        b.field("closeBut", &Level0Controller::closeBut);
        b.field("CurrentItem", &Level0Controller::CurrentItem);
        b.field("questInactive", &Level0Controller::questInactive);
        b.field("InvIcons", &Level0Controller::InvIcons);
        b.field("secIsFlash", &Level0Controller::secIsFlash);
        b.field("scFlsh", &Level0Controller::scFlsh);
        b.method("PutItemToInventory", &Level0Controller::PutItemToInventory);
        b.method("SelectItem", &Level0Controller::SelectItem);
        b.method("FlashingSector", &Level0Controller::FlashingSector);
        b.method("InsertItem", &Level0Controller::InsertItem);
        b.method("CloseItemInfo", &Level0Controller::CloseItemInfo);
        b.method("showInventory", &Level0Controller::showInventory);
        b.method("checkFocus", &Level0Controller::checkFocus);
        b.routine("clearInvSlot", &Level0Controller::clearInvSlot);
    }

    // Quest `index` is done; an index the scene's list does not hold is ignored.
    void closeQuest(int index);

private:
    void showIcon(int slot, int icon);
    void clearHighlights();
};
