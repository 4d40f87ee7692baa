#pragma once
#include <string>

#include "engine/Component.h"

class Collider;

// Box 3 ("b4"): two push buttons open a keeper with a hex key; the key unscrews a hex bolt
// that locks a drawer, and the drawer holds the magnet.
class Level_3_1 : public Component {
public:
    ObjectRef Focus2Buts;
    ObjectRef FocusHex;
    ObjectRef FocusHexKeeper;
    ObjectRef FocusFinalBox;
    ObjectRef FocusFinal;
    std::string CurrentFocus;
    ObjectRef HexKeyCollider;
    ObjectRef lButCollider;
    ObjectRef rButCollider;
    ObjectRef HexAreaCollider;
    ObjectRef HexKey;
    std::string DraggedItem;
    Ref<Collider> DraggedToSlot;
    ObjectRef Inventory;
    ObjectRef TwoButsSciptKeeper;
    bool TwoButsSolved = false;
    bool BoxOpened = false;
    ObjectRef HintController;

    void start() override;
    void update() override;

    void FocusOnElement(Object* focus);
    void CheckItemAndSlot(std::string item);
    void SendHint(int label);
    void EnableBoxCollider(Object* obj);
    void DisableBoxCollider(Object* obj);

    static void bind(Binder<Level_3_1>& b);

private:
    void gateColliders();
};
