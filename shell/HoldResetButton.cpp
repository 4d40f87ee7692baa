/*
 * Counts a held button in one-second steps; when the third has passed, it stores CurrentBox as 0
 * and calls the menu.
 */
#include "shell/HoldResetButton.h"

#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "shell/MenuScr.h"

void HoldResetButton::onButtonHold() {
    if (timerOn) startRoutine(HoldStep());
}

void HoldResetButton::onButtonUp() {
    ++holdGeneration;
    timer = 0;
}

Routine HoldResetButton::HoldStep() {
    int generation = holdGeneration;
    timer += 1;
    co_await waitSeconds(1.0);
    // A release during the wait changed the number, so this count ends even if a new hold has
    // begun.
    if (generation != holdGeneration) co_return;
    if (timer < 3) {
        char count[16];
        std::snprintf(count, sizeof count, "%g", double(timer));
        world().log().write(count);
        startRoutine(HoldStep());
        co_return;
    }
    timerOn = false;
    world().store().setInt("CurrentBox", 0);
    if (Menu)
        if (auto* menu = Menu->get<MenuScr>()) menu->HideSettings("resetdata");
}
