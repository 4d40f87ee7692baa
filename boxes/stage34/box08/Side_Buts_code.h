#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

// The four side buttons of box 8 and their ten-press code.
class Side_Buts_code : public Component {
public:
    ObjectRef Box;      // the root with Level_eb2
    ObjectRef Buttons;  // its sound is the press click
    std::vector<std::string> code;       // button names in pressing order
    std::vector<std::string> inputCode;  // the presses recorded so far
    int bcnt = 0;
    bool keyPadActive = false;
    bool codeEntered = false;
    int ButState = 0;  // presses are refused while non-zero
    ObjectRef batHolder;

    void update() override;

    void AnimBut(Object* obje, std::string bname);
    void AnimButRelease(Object* obje);
    void callKeyPad();
    void switchLocks();

    static void bind(Binder<Side_Buts_code>& b);

private:
    void checkCode();
    void clearPresses();
};
