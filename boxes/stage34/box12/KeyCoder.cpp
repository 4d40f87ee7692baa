/*
 * Checks a four-key code one press at a time. AnimBut moves the key, stores its name at the place
 * given by bcnt and compares it with the code at once, so a wrong key clears the attempt without
 * waiting for the rest. The fourth right key makes checkCode swap the focus points and, a second
 * later, switchLocks opens the box through Level_sb2.
 */
#include "boxes/stage34/box12/KeyCoder.h"

#include "boxes/shared/BoxPattern.h"
#include "boxes/stage34/box12/Level_sb2.h"
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {

const int codeLength = 4;

TweenArgs keyScale(float size) {
    return {{"X", size}, {"Y", size}, {"time", 0.1f}, {"easeType", "linear"}, {"loopType", "none"}, {"delay", 0}};
}

}  // namespace

void KeyCoder::AnimBut(std::string bname) {
    if (ButState != 0) return;
    if (Object* key = world().find(bname)) {
        TweenArgs press = keyScale(0.0015f);
        press.push_back({"oncomplete", "AnimButRelease"});
        press.push_back({"oncompletetarget", &object()});
        press.push_back({"oncompleteparams", key});
        world().tweens().scaleTo(*key, press);
    }
    if (Door)
        if (auto* sound = Door->get<AudioSource>()) sound->play();

    const int k = bcnt++;
    // Presses past the four places (in the second before the locks switch) are not recorded.
    if (int(inputCode.size()) < codeLength) inputCode.resize(codeLength);
    // A fifth press has k = 4 and is not stored, so a solved code stays as it is.
    if (k < int(code.size()) && k < int(inputCode.size())) {
        inputCode[k] = bname;
        if (bcnt == codeLength) checkCode();
    }
    // After a failed checkCode bcnt is 0, and the first test keeps wrongAt from being asked about
    // place -1. After a match bcnt is 4 and place 3 is right, so nothing is cleared.
    if (bcnt > 0 && !inputCode[0].empty() && wrongAt(bcnt - 1)) clearAttempt();
}

bool KeyCoder::wrongAt(int place) const {
    // Places past the end never count as wrong, which keeps extra presses from clearing a solved
    // code.
    if (place >= int(inputCode.size())) return false;
    return inputCode[place] != (place < int(code.size()) ? code[place] : std::string());
}

void KeyCoder::checkCode() {
    // The lengths must agree as well, so code needs four entries while inputCode has four.
    if (inputCode != code) {
        clearAttempt();
        return;
    }
    world().log().write("Done");
    invoke("switchLocks", 1);
    leaveFocus(world());
    if (Focus_K) Focus_K->setActive(false);
    if (Focus_Door) Focus_Door->setActive(true);
}

void KeyCoder::clearAttempt() {
    for (std::string& name : inputCode) name.clear();
    ButState = 0;
    bcnt = 0;
}

void KeyCoder::AnimButRelease(Object* Obje) {
    if (Obje) world().tweens().scaleTo(*Obje, keyScale(0.002f));
}

void KeyCoder::switchLocks() {
    if (Box)
        if (auto* controller = Box->get<Level_sb2>()) controller->BoxOpen();
    // With their colliders off, the keys can no longer be picked by the pointer.
    for (const ObjectRef& key : buts) setBoxCollider(key.get(), false);
}

// Kept for the panel's scene bindings; the puzzle does not use them.
void KeyCoder::callKeyPad() {}
void KeyCoder::enableDoor() {}

void KeyCoder::bind(Binder<KeyCoder>& b) {
    b.field("Box", &KeyCoder::Box);
    b.field("buts", &KeyCoder::buts);
    b.field("Door", &KeyCoder::Door);
    b.field("Focus_K", &KeyCoder::Focus_K);
    b.field("Focus_Door", &KeyCoder::Focus_Door);
    b.field("code", &KeyCoder::code);
    b.field("inputCode", &KeyCoder::inputCode);
    b.field("bcnt", &KeyCoder::bcnt);
    b.field("ButState", &KeyCoder::ButState);
    b.method("AnimBut", &KeyCoder::AnimBut);
    b.method("AnimButRelease", &KeyCoder::AnimButRelease);
    b.method("switchLocks", &KeyCoder::switchLocks);
    b.method("callKeyPad", &KeyCoder::callKeyPad);
    b.method("enableDoor", &KeyCoder::enableDoor);
}
