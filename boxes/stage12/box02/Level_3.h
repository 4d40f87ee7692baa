#pragma once
#include <string>

#include "engine/Collider.h"
#include "engine/Component.h"

// Box 2 ("b3"): the key from box 0 turns a lock disc, the lock frees a bolt to tap and slide
// out, and the lid is then lifted by hand over the paper inside.
class Level_3 : public Component {
public:
    ObjectRef NullCollider;
    ObjectRef Shtift;
    ObjectRef OpenSound;
    ObjectRef FocusShtift;
    ObjectRef Krishka;
    ObjectRef FocusKrishka;
    ObjectRef FocusLock;
    ObjectRef Lock;
    ObjectRef SpinPref;
    ObjectRef KeyHitArea;
    ObjectRef Key;
    bool shtiftPressed = false;
    bool shtiftReleased = false;
    bool boxOpened = false;
    bool boxPreOpened = false;
    std::string CurrentFocus;
    std::string DraggedItem;
    Ref<Collider> DraggedToSlot;
    ObjectRef Inventory;
    ObjectRef HintController;
    bool lockOpened = false;

    void start() override;
    void update() override;

    void FocusOnElement(Object* focus);
    void CheckItemAndSlot(std::string item);
    void LockOpened();
    void PressOnShtift();
    void ReleaseShtift();
    void BoxPreOpen();
    void BoxOpen();
    void unFocus();
    void EnableBoxCollider(Object* obj);
    void DisableBoxCollider(Object* obj);

    static void bind(Binder<Level_3>& b);

private:
    // The bolt's world x once slid all the way out.
    float endPos = 2;

    void gateColliders();
    void showHint(int labelID);
};
