#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

class Collider;

// Box 6 ("b5_2"): a hidden part slid out, a hairpin pushed into its slot, a first code on the
// keypad, the hairpin magnetised and pushed in again, and a second code that opens the portal
// and completes the box by itself.
class Level_5_2 : public Component {
public:
    ObjectRef HintController;
    std::string CurrentFocus;
    ObjectRef FocusNums;
    ObjectRef FocusButs;
    ObjectRef FocusSwitch;
    ObjectRef FocusHid;
    ObjectRef FocusShp;
    ObjectRef FocusMag;
    ObjectRef FocusMagCut;
    ObjectRef FocusSwitchCut;
    std::string DraggedItem;
    Ref<Collider> DraggedToSlot;
    ObjectRef Inventory;
    bool firstCodeActive = false;
    bool firstCodeEntered = false;
    bool secondCodeActive = false;
    bool secondCodeEntered = false;
    std::vector<int> code = {0, 0, 0, 0};
    std::vector<int> code_sec = {0, 0, 0, 0};
    std::vector<int> valid_code;
    std::vector<int> sec_valid_code;
    int num = 0;
    bool hid_opened = false;
    bool shp_magnet = false;
    ObjectRef Magnetiz;
    ObjectRef FinalCase;
    ObjectRef Shpilka;
    ObjectRef HidPart;
    ObjectRef ShpItem;
    ObjectRef Switcher;
    std::vector<ObjectRef> Reels;
    ObjectRef ShSlot;
    ObjectRef Sparkler;
    ObjectRef Portal;
    ObjectRef Lamp;
    ObjectRef CutCamera;
    ObjectRef UIHolder;
    ObjectRef GUI;

    void start() override;
    void update() override;

    void FocusOnElement(Object* focus);
    void CheckItemAndSlot(std::string item);
    void PressOnBut(Object* button);
    void ReleaseButton(Object* button);
    void SetCode(int digit);
    void callCamAnim();
    void HideShpAfterMagnet();
    void FocusOnSwitch();
    void SwitcherSecPos();
    void SwitchAudio();
    void AirSoundPlay();
    void ReelsFirstPos();
    void ReelsSecPos();
    void RunMagnetizer();
    void RunFinalCase();
    void RunSparkler();
    void OpenPortal();
    void SendHint();
    void unFocus();
    void EnableBoxCollider(Object* obj);
    void DisableBoxCollider(Object* obj);
    void BoxPreOpen();
    void BoxOpen();

    static void bind(Binder<Level_5_2>& b);

private:
    void gateColliders();
    void showHint(int labelID);
    void turnReels(float turns);
    // One digit into `entries`; true once the attempt has four digits.
    bool enterDigit(std::vector<int>& entries, int digit);
    void wrongCode(std::vector<int>& entries);
};
