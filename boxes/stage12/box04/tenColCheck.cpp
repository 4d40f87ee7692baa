/*
 * Passes the needle's entry to and exit from the trigger on to Level_4 as lockActive and a hint.
 */
#include "boxes/stage12/box04/tenColCheck.h"

#include "boxes/stage12/box04/Level_4.h"
#include "engine/Collider.h"
#include "engine/Object.h"

void tenColCheck::onTriggerEnter(Collider& other) { needleOnMark(other, true); }

void tenColCheck::onTriggerExit(Collider& other) { needleOnMark(other, false); }

void tenColCheck::needleOnMark(Collider& other, bool on) {
    // Colliders of objects not named "Arrow" are ignored, so they cannot change the lever's lock.
    if (other.object().name() != "Arrow" || !Box) return;
    if (auto* level = Box->get<Level_4>()) {
        level->lockActive = on;
        level->SendHint(on ? 63 : 62);
    }
}

void tenColCheck::bind(Binder<tenColCheck>& b) { b.field("Box", &tenColCheck::Box); }
