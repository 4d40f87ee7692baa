#pragma once
#include <vector>

#include "engine/Component.h"

class Sprite;

// The board of four nixie tubes: each press steps one tube; the first code opens the wire
// door, the second (once the beams have woken the board again) the front keeper.
class NixieScript : public Component {
public:
    ObjectRef Box;
    std::vector<Sprite*> nums;  // one picture per digit value
    Sprite* nixie_null = nullptr;
    std::vector<ObjectRef> nixies;
    std::vector<int> currentCode;
    int UnlockStage = 0;
    ObjectRef WireDoor;
    ObjectRef FrontHandle;
    bool BoardBlocked = false;
    ObjectRef Hint1;
    ObjectRef focus_door;
    ObjectRef focus_handle;

    static constexpr int doorCode[4] = {3, 1, 4, 2};
    static constexpr int keeperCode[4] = {2, 0, 3, 1};

    void PressButton(int but);
    void EnableBoard();
    void RunCutScene();

    static void bind(Binder<NixieScript>& b);

private:
    bool codeIs(const int (&code)[4]) const;
    void show(int tube, Sprite* picture);
    void focusOn(const ObjectRef& point);
};
