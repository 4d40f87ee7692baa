#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

class Sprite;

// The four inventory slots: stored names, icons, the new-item bar, the panel and its button,
// and the items each box starts with.
class InventoryScript : public Component {
public:
    std::vector<std::string> Inventory = {"", "", "", ""};
    std::vector<ObjectRef> invent;
    std::vector<Sprite*> ItemsIcons;
    Sprite* nullItem = nullptr;
    int item = 0;
    bool InvFull = false;
    ObjectRef InvBut;
    ObjectRef InvPanel;
    ObjectRef NotyBar;
    bool InvOpened = false;

    void PutItemToInventory(const std::string& Obje, bool noty);
    void UseItemFromInventory(std::string Item);
    void ChangeItemInInventory(std::string Item);
    std::vector<std::string> NotEmptySlots() const;
    void CheckItems(int box);
    void ShowNotyBar(int Message, Sprite* icon);
    void HideNotyBar();
    void HideInventoryButton();
    void OpenInventory();
    void HideInventoryPanel();
    void ShowInventoryButton();
    void LevelCompleteIcons(int box);

    // Whether a store would find a free slot.
    bool HasFreeSlot() const;

    static void bind(Binder<InventoryScript>& b);

private:
    int emptySlot() const;
    void setSlotSprite(int slot, Sprite* sprite);
    Sprite* icon(int index) const;
};
