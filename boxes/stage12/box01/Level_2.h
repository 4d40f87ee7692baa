/*
 * Holds the state of box 1 and the entry points that other scripts reach directly or by name; the
 * flags move forward from pin to handle to door, and gateColliders reads them to choose the live
 * colliders.
 */
#pragma once
#include <string>

#include "engine/Component.h"

class Collider;
class TutorialController;

// Box 1 ("b2"): a three-position switch, a keeper for the pin from box 0, a handle to turn
// and a door to swing open on the prize "box_3".
class Level_2 : public Component {
public:
    ObjectRef Box3;
    ObjectRef IronPinItem;
    ObjectRef swBut;
    ObjectRef tab;
    ObjectRef pin;
    ObjectRef FocusButton;
    ObjectRef FocusSW;
    ObjectRef FocusKrishka;
    ObjectRef FocusDoor;
    ObjectRef Ruchka;
    ObjectRef Handle;
    ObjectRef LockHandle;
    ObjectRef Door;
    // Runs from 0 to 2: the pin goes in at 1 and the handle can be turned at 2.
    int sw_pos = 0;
    // True during a press and also while a refused pin is shown.
    bool butPressed = false;
    bool boxOpened = false;
    bool boxPreOpened = false;
    bool lockOpened = false;
    // Tells an accepted pin from a refused one, as the pin object is active in both cases.
    bool shtftInserted = false;
    std::string CurrentFocus;
    std::string DraggedItem;
    Ref<Collider> DraggedToSlot;
    ObjectRef TutorialController;
    ObjectRef Inventory;
    ObjectRef HintController;

    void start() override;
    void update() override;

    void FocusOnElement(Object* focus);
    void CheckItemAndSlot(std::string item);
    void PressOnBut();
    void ReleaseButton();
    Routine WaitAndHide();
    void BoxPreOpen();
    void BoxOpen();
    void LockOpened();
    void Focus();
    void unFocus();
    void EnableBoxCollider(Object* obj);
    void DisableBoxCollider(Object* obj);

    static void bind(Binder<Level_2>& b);

private:
    void gateColliders();
    void showHint(int labelID);
    ::TutorialController* tutorial() const;
};
