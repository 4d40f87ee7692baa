#pragma once
#include <string>

#include "engine/Component.h"

class Collider;
class Material;

// Box 11 ("b9"): a safe whose scanner lights under the UV lamp; held, it lets the keypad take
// a code that loosens the door, which is then dragged open on the prize.
class Level_sb1 : public Component {
public:
    ObjectRef HintController;
    ObjectRef Inventory;
    ObjectRef UVLight;
    ObjectRef UVHint;
    ObjectRef uvCatcher;
    Material* uv = nullptr;
    ObjectRef scan;
    ObjectRef scanOn;
    ObjectRef scanOff;
    ObjectRef Door;
    ObjectRef Button;
    ObjectRef PaperC;
    ObjectRef FocusHint1;
    ObjectRef FocusHint3;
    ObjectRef FocusKeypad;
    ObjectRef FocusDoor;
    ObjectRef FocusInbox;
    bool boxPreOpened = false;
    bool boxOpened = false;
    std::string CurrentFocus;
    Ref<Collider> DraggedToSlot;
    std::string DraggedItem;

    void start() override;
    void update() override;

    void FocusOnElement(Object* focus);
    void CheckItemAndSlot(std::string item);
    void BoxPreOpen();
    void BoxOpen();
    void SendHint(int id);
    void ReleaseButton();
    void unFocus();
    void Focus();
    void PressOnBut();

    static void bind(Binder<Level_sb1>& b);

private:
    void gateColliders();
};
