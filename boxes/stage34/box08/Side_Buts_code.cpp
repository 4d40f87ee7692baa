/*
 * Animates presses of the side buttons and matches them one by one against the stored code.
 * AnimBut records a press and drops all progress at the first wrong one; after ten correct presses
 * update calls checkCode, which pre-opens the box through Level_eb2. The count bcnt is both the
 * number of correct presses and the index of the next expected name.
 */
#include "boxes/stage34/box08/Side_Buts_code.h"

#include "boxes/shared/BoxPattern.h"
#include "boxes/stage34/box08/Level_eb2.h"
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {
const int codeLength = 10;
}  // namespace

void Side_Buts_code::update() {
    // Stands before the press handling, so the tenth press is checked on the following update.
    if (bcnt == codeLength && !codeEntered) checkCode();

    if (Object* button = pressedObjectTagged(world(), "buts")) AnimBut(button, button->name());
}

// The movement and click come before the keypad test, so a button still reacts while the keypad is
// inactive or the code is complete; such presses are just not recorded.
void Side_Buts_code::AnimBut(Object* obje, std::string bname) {
    if (ButState != 0 || !obje) return;
    world().tweens().moveTo(*obje, {{"x", -1.10815f}, {"time", 0.1f}, {"loopType", "none"}, {"delay", 0},
                                    {"easeType", "easeInOutQuad"}, {"oncompletetarget", &object()},
                                    {"oncomplete", "AnimButRelease"}, {"oncompleteparams", obje}});
    if (Buttons)
        if (auto* sound = Buttons->get<AudioSource>()) sound->play();

    if (!keyPadActive || bcnt >= codeLength) return;
    if (int(inputCode.size()) <= bcnt) inputCode.resize(bcnt + 1);
    inputCode[bcnt] = bname;
    // A code shorter than ten names in the data has nothing to match the later presses.
    if (bcnt >= int(code.size()) || bname != code[bcnt]) {
        clearPresses();
        return;
    }
    ++bcnt;
}

// Receives the pressed button through the tween's parameter and sends it back to the out position.
void Side_Buts_code::AnimButRelease(Object* obje) {
    if (!obje) return;
    world().tweens().moveTo(*obje, {{"x", -1.1581f}, {"time", 0.1f}, {"loopType", "none"}, {"delay", 0},
                                    {"easeType", "easeInOutQuad"}});
}

void Side_Buts_code::checkCode() {
    // Vector comparison includes the length, so ten recorded presses do not equal a code of twelve
    // names.
    if (inputCode != code) {
        clearPresses();
        return;
    }
    world().log().write("Done");
    if (auto* level = Box ? Box->get<Level_eb2>() : nullptr) {
        level->boxPreOpened = true;
        level->RestoreButs();
        level->SendHint(75);
    }
    // Stops update from checking again, since bcnt stays at ten.
    codeEntered = true;
    leaveFocus(world());
}

// Blanks the entries but keeps the list's size; the next presses overwrite them from index 0.
void Side_Buts_code::clearPresses() {
    for (std::string& press : inputCode) press.clear();
    bcnt = 0;
    ButState = 0;
}

void Side_Buts_code::callKeyPad() { keyPadActive = true; }

// Starts a 5.1 s move and returns at once; nothing is called on arrival.
void Side_Buts_code::switchLocks() {
    if (batHolder)
        world().tweens().moveTo(*batHolder, {{"y", 2.747f}, {"time", 5.1f}, {"loopType", "none"}, {"delay", 0},
                                             {"easeType", "easeInOutQuad"}});
}

void Side_Buts_code::bind(Binder<Side_Buts_code>& b) {
    b.field("Box", &Side_Buts_code::Box);
    b.field("Buttons", &Side_Buts_code::Buttons);
    b.field("code", &Side_Buts_code::code);
    b.field("inputCode", &Side_Buts_code::inputCode);
    b.field("bcnt", &Side_Buts_code::bcnt);
    b.field("keyPadActive", &Side_Buts_code::keyPadActive);
    b.field("codeEntered", &Side_Buts_code::codeEntered);
    b.field("ButState", &Side_Buts_code::ButState);
    b.field("batHolder", &Side_Buts_code::batHolder);
    b.method("AnimButRelease", &Side_Buts_code::AnimButRelease);
    b.method("callKeyPad", &Side_Buts_code::callKeyPad);
    b.method("switchLocks", &Side_Buts_code::switchLocks);
}
