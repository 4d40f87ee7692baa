/*
 * Counts how far the key disc has been turned and opens its lock at 270 degrees. An update works
 * through the angle left by the previous frame's drag, tells `base` once when the limit is
 * reached, and then handles the pointer.
 */
#include "boxes/shared/KeySpinScript.h"

#include "boxes/shared/BoxPattern.h"
#include "boxes/shared/DiscCount.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Ray.h"
#include "engine/World.h"

namespace {
constexpr const char* hitAreaName = "KeyHitArea";
}

void KeySpinScript::update() {
    float t = unwrapNear(temper, lastRotation);
    thisRotation = t;
    // A turn from 80 to 100 adds 20; past the limit the count holds at 270 while `lastRotation`
    // runs on to, say, 300.
    rotationDegreeCount = mathf::clamp(rotationDegreeCount + t - lastRotation, 0, limit);
    lastRotation = t;

    if (rotationDegreeCount == limit && !LockOpened) {
        LockOpened = true;
        if (base) base->sendMessage("LockOpened");
    }

    bool held = world().input().mouseButton(0);
    if (held && Key && Key->activeInHierarchy() && !blockerOn(world())) {
        turnDiscByPointer(*this, hitAreaName, limit);
    } else if (!mouseIsUp) {
        // A grab released at 300 is put back to 270 here, and `mouseIsUp` makes the next one take
        // fresh offsets.
        if (lastRotation < 0) SetToMin();
        if (lastRotation > 269) SetToMax();
        mouseIsUp = true;
    }
}

void KeySpinScript::SetToMin() {
    temper = 0;
    rotationDegreeCount = 0;
    lastRotation = 0;
}

void KeySpinScript::SetToMax() {
    // Next to a `lastRotation` of 270, `temper` 0 unwraps to 360; the clamp still keeps the count
    // at 270.
    temper = 0;
    rotationDegreeCount = limit;
    lastRotation = limit;
}

void KeySpinScript::bind(Binder<KeySpinScript>& b) {
    b.field("dummyPointer", &KeySpinScript::dummyPointer);
    b.field("disc", &KeySpinScript::disc);
    b.field("base", &KeySpinScript::base);
    b.field("dummyOffset", &KeySpinScript::dummyOffset);
    b.field("discOffset", &KeySpinScript::discOffset);
    b.field("LockOpened", &KeySpinScript::LockOpened);
    b.field("Key", &KeySpinScript::Key);
    b.field("temper", &KeySpinScript::temper);
    b.field("mouseIsUp", &KeySpinScript::mouseIsUp);
    b.field("rotationDegreeCount", &KeySpinScript::rotationDegreeCount);
    b.field("lastRotation", &KeySpinScript::lastRotation);
    b.field("thisRotation", &KeySpinScript::thisRotation);
    b.field("Zone", &KeySpinScript::Zone);
    b.method("SetToMin", &KeySpinScript::SetToMin);
    b.method("SetToMax", &KeySpinScript::SetToMax);
}
