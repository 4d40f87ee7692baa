#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

// The four-key code panel of box 12: the right keys in order open the box; the first wrong
// key ends the attempt.
class KeyCoder : public Component {
public:
    ObjectRef Box;  // the root with Level_sb2
    std::vector<ObjectRef> buts;
    ObjectRef Door;  // its audio source is the key sound
    ObjectRef Focus_K;
    ObjectRef Focus_Door;
    std::vector<std::string> code;  // key names in order
    std::vector<std::string> inputCode = {"", "", "", ""};
    int bcnt = 0;
    int ButState = 0;  // presses are taken only while 0

    void AnimBut(std::string bname);
    void AnimButRelease(Object* Obje);
    void switchLocks();
    void callKeyPad();
    void enableDoor();

    static void bind(Binder<KeyCoder>& b);

private:
    void checkCode();
    bool wrongAt(int place) const;
    void clearAttempt();
};
