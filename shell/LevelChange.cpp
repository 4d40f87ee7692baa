/*
 * Writes the CurrentBox entry that ImageFade reads when it starts, from a digit key or a given
 * number.
 */
#include "shell/LevelChange.h"

#include <string>

#include "engine/Input.h"
#include "engine/Store.h"
#include "engine/World.h"

// Digits stop at 9; higher boxes need setLevel.
void LevelChange::update() {
    for (int digit = 0; digit <= 9; ++digit)
        if (world().input().getKeyDown(std::to_string(digit))) world().store().setInt("CurrentBox", digit);
}

void LevelChange::setLevel(int value) { world().store().setInt("CurrentBox", value); }
