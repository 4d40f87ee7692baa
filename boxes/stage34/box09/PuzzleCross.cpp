/*
 * Switches one grid cell for each accepted tap and, when all are on, turns the parts in objButs
 * and reports to the level, which then counts air as done.
 */
#include "boxes/stage34/box09/PuzzleCross.h"

#include <algorithm>

#include "boxes/stage34/box09/Level_8_1.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {
const std::size_t cellCount = 9;
}

void PuzzleCross::FlipOnClick(int but) {
    if (!airActive || airComplete) return;
    // A cell index the grid does not have switches nothing.
    if (but < 0 || but >= int(col.size())) return;
    bool wasOn = col[but] != 0;
    col[but] = wasOn ? 0 : 1;
    if (but < int(GJ.size()) && GJ[but]) GJ[but]->sprite = wasOn ? off : on;
    if (!solved()) return;

    for (const ObjectRef& part : objButs)
        if (part)
            world().tweens().rotateBy(*part, {{"Y", -0.15f}, {"easetype", Ease::InOutSine}, {"time", 1.3f},
                                              {"delay", 0.5f}});
    airComplete = true;
    if (auto* level = box ? box->get<Level_8_1>() : nullptr) {
        // The check reads AirComplete, which is set only on the next line; the delay of a second
        // means the flag is up by the time it runs.
        level->invoke("checkLightPortal", 1);
        level->AirComplete = true;
    }
}

bool PuzzleCross::solved() const {
    // The size test matters because all_of is true for an empty list, which would otherwise count
    // as solved.
    return col.size() == cellCount && std::all_of(col.begin(), col.end(), [](int c) { return c == 1; });
}

void PuzzleCross::bind(Binder<PuzzleCross>& b) {
    b.field("box", &PuzzleCross::box);
    b.field("GJ", &PuzzleCross::GJ);
    b.field("col", &PuzzleCross::col);
    b.field("on", &PuzzleCross::on);
    b.field("off", &PuzzleCross::off);
    b.field("objButs", &PuzzleCross::objButs);
    b.field("airActive", &PuzzleCross::airActive);
    b.field("airComplete", &PuzzleCross::airComplete);
    b.method("FlipOnClick", &PuzzleCross::FlipOnClick);
}
