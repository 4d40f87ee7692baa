#pragma once
#include <string>

#include "engine/Component.h"

class Collider;
class Sprite;
class SpriteRenderer;

// Box 9 ("b8_1"): a pyramid whose top turns in quarter turns once the white stone is set; each
// position opens one of four element doors (air, earth, fire, water). With all four done a light
// portal rises, the screen fades to white and the box completes itself.
class Level_8_1 : public Component {
public:
    ObjectRef TopPyramide;
    ObjectRef AirDoor;
    ObjectRef GroundDoor;
    ObjectRef FireDoor;
    ObjectRef WaterDoor;
    ObjectRef WhiteStone;
    ObjectRef Pointer;
    ObjectRef Spichka;
    ObjectRef Fire;
    ObjectRef SandPS;
    ObjectRef Bottle;
    ObjectRef LightPortal;
    Ref<SpriteRenderer> groundSymb;
    Ref<SpriteRenderer> fireSymb;
    Sprite* groundOn = nullptr;
    Sprite* fireOn = nullptr;
    ObjectRef FocusTop;
    ObjectRef FocusAir;
    ObjectRef FocusEarth;
    ObjectRef FocusWater;
    ObjectRef FocusFire;
    ObjectRef FocusSand;
    ObjectRef FocusMid;
    ObjectRef FocusTopCut;
    ObjectRef Inventory;
    ObjectRef HintController;
    ObjectRef swBut;
    ObjectRef tab;
    ObjectRef Box3;

    int PyramideRotation = 0;
    bool StonePlaced = false;
    bool canBeFlipped = false;
    bool GroundDoorOpened = false;
    bool FireDoorOpened = false;
    bool WaterDoorOpened = false;
    bool GroundComplete = false;
    bool FireComplete = false;
    bool WaterComplete = false;
    bool AirComplete = false;
    float t = 0;
    std::string CurrentFocus;
    Ref<Collider> DraggedToSlot;
    bool butPressed = false;
    bool boxPreOpened = false;
    bool boxOpened = false;
    bool lockOpened = false;

    void start() override;
    void update() override;

    void FocusOnElement(Object* focus);
    void CheckItemAndSlot(std::string item);
    void CallFlipTop();
    void PyramideRot();
    void callFocusMid();
    void callStonePlaced();
    void burnOil();
    void completeFire();
    void completeSand();
    void completeWater();
    void checkLightPortal();
    void callWhite();
    void LockOpened();
    void PressOnBut();
    void ReleaseButton();
    void Focus();
    void unFocus();
    void BoxPreOpen();
    void BoxOpen();
    void EnableBoxCollider(Object* obj);
    void DisableBoxCollider(Object* obj);

    // Plays the scene object named `sound` after `time` seconds, unless it is already playing.
    Routine PlaySFX(float time, std::string sound);
    Routine FadeWhite();

    static void bind(Binder<Level_8_1>& b);

private:
    void showHint(int labelID);
    void useItem(const std::string& item);
    void setAirActive(bool on);
};
