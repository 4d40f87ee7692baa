/*
 * Sends the button's index to the board when the pointer is released, then runs a two-part tween,
 * in and back, with the click at the start of the way back.
 */
#include "boxes/stage12/box05/ButPress.h"

#include "boxes/stage12/box05/NixieScript.h"
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Tweens.h"
#include "engine/World.h"

// The button moves and clicks even while the board ignores it.
void ButPress::onPointerUp() {
    if (Box)
        if (auto* board = Box->get<NixieScript>()) board->PressButton(but);
    world().tweens().moveTo(object(), {{"Z", 1.0096f}, {"time", 0.1f}, {"easeType", "linear"},
                                       {"oncomplete", "ReleaseButton"}, {"loopType", "none"}, {"delay", 0}});
}

// Called by name when the inward tween ends, so the click comes about 0.1 s after the release; the
// name must match the string in bind().
void ButPress::ReleaseButton() {
    world().tweens().moveTo(object(), {{"Z", 1.034f}, {"time", 0.1f}, {"easeType", "linear"}, {"loopType", "none"},
                                       {"delay", 0}});
    if (Box)
        if (auto* sound = Box->get<AudioSource>()) sound->play();
}

void ButPress::bind(Binder<ButPress>& b) {
    b.field("Box", &ButPress::Box);
    b.field("but", &ButPress::but);
    b.method("ReleaseButton", &ButPress::ReleaseButton);
}
