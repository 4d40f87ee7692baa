/*
 * Checks button presses one at a time against `code` and, on the last right one, turns the hex
 * keeper open and sends the level's focus and a hint there. update() finds a pressed object tagged
 * "buts" and hands it to AnimBut, which starts the push tween and compares the entry at bcnt. The
 * tween calls AnimButRelease by name when it ends. start() must size inputCode first, and once
 * ButState is 1 presses do nothing.
 */
#include "boxes/stage12/box03/TwoButsPuzzle.h"

#include "boxes/stage12/box03/Level_3_1.h"
#include "boxes/shared/BoxPattern.h"
#include "engine/AudioSource.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {
void playSound(const ObjectRef& holder) {
    if (holder)
        if (auto* sound = holder->get<AudioSource>()) sound->play();
}
}  // namespace

// The presses are written by index, so the list must be as long as the code.
void TwoButsPuzzle::start() { inputCode.resize(code.size()); }

void TwoButsPuzzle::update() {
    if (Object* button = pressedObjectTagged(world(), "buts")) AnimBut(button, button->name());
}

void TwoButsPuzzle::AnimBut(Object* button, const std::string& name) {
    if (ButState != 0 || !button) return;
    world().tweens().moveTo(*button, {{"y", 2.104f}, {"time", 0.1f}, {"loopType", "none"}, {"delay", 0},
                                      {"easeType", "easeInOutQuad"}, {"oncomplete", "AnimButRelease"},
                                      {"oncompletetarget", &object()}, {"oncompleteparams", button}});
    playSound(Buttons);

    const int n = bcnt;
    bcnt = n + 1;
    // With an empty `code` this returns before any write to inputCode.
    if (n >= int(code.size())) return;
    inputCode[n] = name;
    // The lists match only after the last right press. With code {left, right}, left gives {left,
    // ""} and bcnt 1, so the attempt goes on; a second left then differs at index 1 and resets it.
    if (inputCode == code) {
        world().log().write("Done");
        openHexKeeper();
        clearInput();
        ButState = 1;
        bcnt = 0;
    } else if (inputCode[bcnt - 1] != code[bcnt - 1]) {
        // A wrong press ends the attempt; the next press starts over from the first button.
        clearInput();
        bcnt = 0;
    }
}

void TwoButsPuzzle::AnimButRelease(Object* button) {
    if (!button) return;
    world().tweens().moveTo(*button, {{"y", 2.1417f}, {"time", 0.1f}, {"loopType", "none"}, {"delay", 0},
                                      {"easeType", "easeInOutQuad"}});
}

void TwoButsPuzzle::openHexKeeper() {
    world().log().write("open");
    if (HexKeeper)
        world().tweens().rotateTo(*HexKeeper, {{"y", -180}, {"time", 1}, {"loopType", "none"}, {"delay", 0},
                                               {"easeType", "easeInOutQuad"}});
    keeperOpened = true;
    playSound(HexKeeper);
    Object* box = world().find("b4");
    auto* level = box ? box->get<Level_3_1>() : nullptr;
    // The keeper is already open here; without "b4" or its Level_3_1 just the focus move and the
    // hint are skipped.
    if (!level) return;
    level->FocusOnElement(world().find("focus_hex_keeper"));
    level->SendHint(59);
}

void TwoButsPuzzle::clearInput() {
    // Empties the strings but keeps the list's length, which the indexed write in AnimBut needs.
    for (std::string& entry : inputCode) entry.clear();
}

void TwoButsPuzzle::bind(Binder<TwoButsPuzzle>& b) {
    b.field("Buttons", &TwoButsPuzzle::Buttons);
    b.field("HexKeeper", &TwoButsPuzzle::HexKeeper);
    b.field("ButState", &TwoButsPuzzle::ButState);
    b.field("code", &TwoButsPuzzle::code);
    b.field("inputCode", &TwoButsPuzzle::inputCode);
    b.field("bcnt", &TwoButsPuzzle::bcnt);
    b.field("keeperOpened", &TwoButsPuzzle::keeperOpened);
    // AnimBut's tween gives this name as its oncomplete, so the two strings must stay the same.
    b.method("AnimButRelease", &TwoButsPuzzle::AnimButRelease);
    b.method("openHexKeeper", &TwoButsPuzzle::openHexKeeper);
}
