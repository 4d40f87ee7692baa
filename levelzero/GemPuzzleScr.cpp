/*
 * A click on a tagged button animates it, plays the sound and enters its name in the next slot of
 * `inputCode`. A wrong name clears the entries, and a full match turns the cog holder. The press
 * tween calls AnimButRelease by name when it ends, so that binding must keep its name.
 */
#include "levelzero/GemPuzzleScr.h"

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "levelzero/PointerRay.h"

namespace {
const float pressedX = -2.574f;
const float releasedX = -2.6f;
}  // namespace

void GemPuzzleScr::update() {
    if (!world().input().mouseButtonDown(0)) return;
    auto hit = hitUnderPointer(world(), 100);
    if (!hit || hit->collider->object().tag() != "gembuts") return;
    const std::string name = hit->collider->object().name();
    AnimBut(world().find(name), name);
}

void GemPuzzleScr::AnimBut(Object* button, const std::string& name) {
    if (ButState != 0) return;
    if (button)
        world().tweens().moveTo(*button, {{"x", pressedX}, {"time", 0.1f}, {"loopType", "none"}, {"delay", 0},
                                          {"easeType", "easeInOutQuad"}, {"oncompletetarget", &object()},
                                          {"oncomplete", "AnimButRelease"}, {"oncompleteparams", Value(button)}});
    if (Buttons)
        if (auto* source = Buttons->get<AudioSource>()) source->play();

    int p = bcnt;
    // Counted before the bounds check. After a full match it stands past the last slot, so later
    // presses move the button but enter nothing.
    bcnt = p + 1;
    // A scene whose entry list is shorter than its code takes no press beyond that list.
    if (p >= int(code.size()) || p >= int(inputCode.size())) return;
    inputCode[p] = name;
    // Compares whole lists, so both must have the same length to match.
    if (inputCode == code) {
        world().log().write("Done");
        switchLocks();
    }
    // With code {a, b}, pressing a then c clears both slots and returns to slot 0; the wrong c is
    // not kept as the first entry of a new try.
    if (!inputCode[0].empty() && inputCode[p] != code[p]) {
        for (std::string& entry : inputCode) entry.clear();
        ButState = 0;
        bcnt = 0;
    }
}

void GemPuzzleScr::AnimButRelease(Object* button) {
    if (button)
        world().tweens().moveTo(*button, {{"x", releasedX}, {"time", 0.1f}, {"loopType", "none"}, {"delay", 0},
                                          {"easeType", "easeInOutQuad"}});
}

void GemPuzzleScr::switchLocks() {
    if (cogHolder)
        world().tweens().rotateTo(*cogHolder, {{"z", 270}, {"time", 2}, {"loopType", "none"}, {"delay", 0},
                                               {"easeType", "easeInOutQuad"}});
}
