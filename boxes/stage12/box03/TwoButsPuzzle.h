#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

// The two push buttons of box 3: pressed in the order of `code`, they turn the hex keeper open.
class TwoButsPuzzle : public Component {
public:
    ObjectRef Buttons;
    ObjectRef HexKeeper;
    int ButState = 0;
    std::vector<std::string> code;
    std::vector<std::string> inputCode;
    int bcnt = 0;
    bool keeperOpened = false;

    void start() override;
    void update() override;

    void AnimBut(Object* button, const std::string& name);
    void AnimButRelease(Object* button);
    void openHexKeeper();

    static void bind(Binder<TwoButsPuzzle>& b);

private:
    void clearInput();
};
