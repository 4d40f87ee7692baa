#pragma once
#include <string>

#include "engine/Component.h"

// Box 0 ("b1"): a latch pin to turn and pull, a push button, and a lid of two leaves over
// the first two items.
class Level_1 : public Component {
public:
    ObjectRef TutorialController;
    ObjectRef HintController;
    ObjectRef Button;
    ObjectRef FocusButton;
    ObjectRef FocusLock;
    ObjectRef blackfill;
    ObjectRef LockArea;
    ObjectRef Krishka;
    ObjectRef Krishka2;
    ObjectRef FocusKrishka;
    ObjectRef FocusDoors;
    bool butPressed = false;
    bool boxOpened = false;
    bool boxPreOpened = false;
    std::string CurrentFocus;

    void start() override;
    void update() override;

    void FocusOnElement(Object* focus);
    void PressOnBut();
    void ReleaseButton();
    void DoorOpenDelay();
    void SendHint();
    void BoxOpen();
    void BoxPreOpen();
    void Focus();
    void unFocus();
    void EnableBoxCollider(Object* obj);
    void DisableBoxCollider(Object* obj);

    static void bind(Binder<Level_1>& b);

private:
    void gateColliders();
    void showHint(int labelID);
};
