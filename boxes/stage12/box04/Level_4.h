#pragma once
#include <string>

#include "engine/Component.h"

class Collider;
class Material;

// Box 4 ("b5"): a compass needle that follows the magnet from box 3; while it points at the
// mark the lock lever pulls down, the lid comes ajar and lifts open over the blue electrode.
class Level_4 : public Component {
public:
    ObjectRef MagnetMats;
    ObjectRef Lock;
    ObjectRef FocusLock;
    ObjectRef FocusUp;
    ObjectRef Krishka;
    ObjectRef FocusKrishka;
    ObjectRef Arrow;
    ObjectRef bElect;
    ObjectRef Magnet;
    Material* Semi1 = nullptr;
    Material* Semi2 = nullptr;
    bool lockActive = false;
    std::string DraggedItem;
    Ref<Collider> DraggedToSlot;
    ObjectRef Inventory;
    bool boxOpened = false;
    bool boxPreOpened = false;
    std::string CurrentFocus;
    bool opened = false;
    ObjectRef HintController;

    void start() override;
    void update() override;

    void FocusOnElement(Object* focus);
    void CheckItemAndSlot(std::string item);
    void BoxPreOpen();
    void BoxOpen();
    void SendHint(int label);
    void Focus();
    void unFocus();
    void EnableBoxCollider(Object* obj);
    void DisableBoxCollider(Object* obj);
    void PressOnBut();
    void ReleaseButton();
    Routine fadeInAndOut(Object* objectToFade, bool fadeIn, float duration);

    static void bind(Binder<Level_4>& b);

private:
    void turnNeedle();
    void gateColliders();
};
