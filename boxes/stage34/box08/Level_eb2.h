#pragma once
#include <string>

#include "engine/Component.h"

class Collider;

// Box 8 ("b8"): the RA disc on the scarab, two door pairs opened by the sliding tiles and
// the rear gate, a ten-press code on the side buttons, and the lever that opens the lid.
class Level_eb2 : public Component {
public:
    ObjectRef FocusScarab;
    ObjectRef FocusPuzzle;
    ObjectRef FocusButs;
    ObjectRef FocusHint;
    ObjectRef FocusRich;
    ObjectRef FocusInbox;
    ObjectRef FocusDoorsCut;
    ObjectRef FocusCupCut;
    ObjectRef DoorUR;
    ObjectRef DoorDL;
    ObjectRef DoorDR;
    ObjectRef DoorUL;
    ObjectRef ButUR;
    ObjectRef ButDL;
    ObjectRef ButDR;
    ObjectRef ButUL;
    ObjectRef Krisha;
    ObjectRef Scarab;
    ObjectRef RA;
    ObjectRef Stone;
    ObjectRef Inventory;
    ObjectRef HintController;

    std::string CurrentFocus;
    Ref<Collider> DraggedToSlot;
    std::string DraggedItem;
    bool d2Opened = false;  // upper right and lower left
    bool d1Opened = false;  // lower right and upper left
    bool ButsOpened = false;
    bool boxPreOpened = false;
    bool opened = false;

    void start() override;
    void update() override;

    void CheckItemAndSlot(std::string item);
    void FocusOnElement(Object* focus);
    void DoorsOpen(int dq);
    void DoorsP1();
    void DoorsP2();
    void ButsToStart(int bts);
    void RestoreButs();
    void RestoreDoors();
    void BoxOpen();
    void SendHint(int clue);
    void unFocus();
    void BoxPreOpen();
    void EnableBoxCollider(Object* obje);
    void DisableBoxCollider(Object* obje);

    static void bind(Binder<Level_eb2>& b);

private:
    void slideDoor(Object* door, float z, const char* onComplete, int param);
    void slideButton(Object* button, float x, const char* onComplete);
};
