#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"

class Collider;

// Box 12 ("b10"): the battery slides the door leaves aside, a letter drawn on each of the four
// sides spells the clue, and the keypad that follows opens the door and pushes out the drawer.
class Level_sb2 : public Component {
public:
    ObjectRef HintController;
    ObjectRef Inventory;
    ObjectRef Battery;
    ObjectRef DR_Left;
    ObjectRef DR_Right;
    ObjectRef Door;
    ObjectRef finalBox;
    ObjectRef FocusUp;
    ObjectRef FocusL;
    ObjectRef FocusO;
    ObjectRef FocusC;
    ObjectRef FocusK;
    ObjectRef Focus_Door;
    ObjectRef Recognizer;
    ObjectRef Init;
    ObjectRef UN;
    ObjectRef L;
    ObjectRef O;
    ObjectRef C;
    ObjectRef K;
    ObjectRef codeCube;
    std::vector<ObjectRef> Nums;
    // [0] the door stage is done, [1..4] the letters L, O, C, K shown.
    std::array<bool, 5> spShowed{};
    std::string BoxState = "NULL";
    float t = 0;
    std::string CurrentFocus;
    Ref<Collider> DraggedToSlot;
    std::string DraggedItem;
    bool boxPreOpened = false;

    void start() override;
    void update() override;

    void FocusOnElement(Object* focus);
    void CheckItemAndSlot(std::string item);
    void Recognize(std::string letter);
    void BoxOpen();
    void SendHint(int clue);
    void AnimateDoorsStage2();
    void ChangeBoxState(std::string state);
    void timer();
    void HideAll();
    void CallInvoker();
    void DoorSt1();
    void DoorSt2();
    void DoorSt3();
    void PressOnBut(Object* button);
    void ReleaseButton();
    void unFocus();
    void BoxPreOpen();

    static void bind(Binder<Level_sb2>& b);

private:
    void setState(const std::string& state);
    void fadeStep();
    void checkState();
    void AnimateDoors();
};
