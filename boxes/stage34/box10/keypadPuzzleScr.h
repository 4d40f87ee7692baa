#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

class Material;

// The keypad on the lid: powered by the solved lamps, the right code raises the battery holder.
class keypadPuzzleScr : public Component {
public:
    ObjectRef Box;      // the box root; its sound plays when the holder rises
    ObjectRef Buttons;  // its sound plays on every press
    std::vector<ObjectRef> buts;
    std::vector<std::string> code;
    std::vector<std::string> inputCode;
    std::vector<ObjectRef> indicators;
    std::vector<Material*> glow_mats;  // powered and empty, entered, accepted, unpowered
    ObjectRef batHolder;
    ObjectRef BatteryFocusL;
    ObjectRef BatteryFocusR;
    ObjectRef Battery;
    ObjectRef UpFocus;
    int bcnt = 0;
    bool keyPadActive = false;
    bool opened = false;
    int ButState = 0;

    void update() override;

    void AnimBut(Object* Obje, const std::string& bname);
    void AnimButRelease(Object* Obje);
    void CheckCode();
    void callKeyPad();
    void PowerOff();

    static void bind(Binder<keypadPuzzleScr>& b);

private:
    void clearCode();
    void switchLocks();
    void setIndicator(int index, int material);
};
