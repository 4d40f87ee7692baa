#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

class Material;

// The safe's keypad: takes a four-key code while the UV lamp is on and the scanner is held;
// a right code lets the door loose.
class Safe_keypad : public Component {
public:
    ObjectRef Lamp;
    ObjectRef Scan;
    ObjectRef Door;
    ObjectRef Box;
    ObjectRef Buttons;
    std::vector<ObjectRef> buts;
    std::vector<ObjectRef> indicators;
    std::vector<Material*> glow_mats;  // idle, position taken, code right
    std::vector<std::string> code;
    std::vector<std::string> inputCode = {"", "", "", ""};
    int bcnt = 0;
    int ButState = 0;
    bool keyPadActive = false;
    bool scanPressed = false;

    void update() override;

    void AnimBut(std::string bname);
    void AnimButRelease(Object* Obje);
    void switchLocks();
    void enableDoor();
    void callKeyPad();

    static void bind(Binder<Safe_keypad>& b);

private:
    void clearAttempt();
    void checkCode();
    // Lamp `index` shows `material` and its light `colour`; a lamp the scene lacks is skipped.
    void lightIndicator(int index, Material* material, Color colour);
    void lightIndicators(Material* material, Color colour);
    Material* glow(int index) const;
};
