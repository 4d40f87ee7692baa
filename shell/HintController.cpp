/*
 * Switches the main label between the current hint and a temporary notice, both chosen by label
 * number. GetHint records the number it shows in CachedText, and HideDenied puts that one back
 * after 3.5 seconds.
 */
#include "shell/HintController.h"

#include "engine/Object.h"
#include "engine/UiText.h"
#include "shell/ShellLinks.h"

namespace {
const int deniedLabel = 92;
}

// The argument is ignored; the number comes from ShowHint.
void HintController::GetHint(int) {
    if (MainHint) MainHint->colour = Color::white();
    if (HintText) HintText->colour = Color::white();
    if (MainHint) setLabel(&MainHint->object(), ShowHint);
    CachedText = ShowHint;
}

void HintController::AdDenied() {
    // Calls made while the notice is up are dropped, so its end is scheduled once.
    if (showDenied) return;
    if (MainHint) {
        MainHint->colour = {1, 235.0f / 255, 4.0f / 255, 1};
        setLabel(&MainHint->object(), deniedLabel);
    }
    invoke("HideDenied", 3.5);
    showDenied = true;
}

void HintController::HideDenied() {
    if (MainHint) {
        MainHint->colour = Color::white();
        // Restores the number last shown, not ShowHint, which may have changed since.
        setLabel(&MainHint->object(), CachedText);
    }
    showDenied = false;
}

void HintController::HintAvailability(bool Available) {
    if (HintText) HintText->colour = Available ? Color{0, 1, 0, 1} : Color::white();
}

void HintController::bind(Binder<HintController>& b) {
    b.field("ShowHint", &HintController::ShowHint);
    b.field("MainHint", &HintController::MainHint);
    b.field("HintText", &HintController::HintText);
    b.field("CachedText", &HintController::CachedText);
    b.field("showDenied", &HintController::showDenied);
    b.method("GetHint", &HintController::GetHint);
    b.method("AdDenied", &HintController::AdDenied);
    b.method("HideDenied", &HintController::HideDenied);
    b.method("HintAvailability", &HintController::HintAvailability);
}
