/*
 * Counts how far the bolt has been turned, raises it along local y to match, and opens the lock at
 * 1800 degrees. An update first turns the `temper` left by the previous frame's drag into a count,
 * then tests the lock, and last lets turnDiscByPointer read the pointer for the next frame. The
 * clamped count, not the raw angle, drives the disc, the rise and the lock.
 */
#include "boxes/shared/HexBoltScript.h"

#include "boxes/shared/BoxPattern.h"
#include "boxes/shared/DiscCount.h"
#include "engine/BoxCollider.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Ray.h"
#include "engine/World.h"

namespace {
constexpr const char* hitAreaName = "HexHitArea";
constexpr float travel = 0.1f;        // how far the bolt may stand out
constexpr float riseDivisor = 120000;  // 1800 degrees raise it 0.015
}  // namespace

void HexBoltScript::start() { hexStartY = transform().localPosition().y; }

void HexBoltScript::update() {
    float t = unwrapNear(temper, lastRotation);
    thisRotation = t;
    // The count is clamped but `lastRotation` is not: turned back to -30 at the lower stop, the
    // count stays 0, and a turn forward to -10 makes it 20.
    rotationDegreeCount = mathf::clamp(rotationDegreeCount + t - lastRotation, 0, limit);
    lastRotation = t;

    Vec3 p = transform().localPosition();
    transform().setLocalPosition(Vec3{p.x, mathf::clamp(p.y, hexStartY, hexStartY + travel), p.z});
    // Exact comparison works because the clamp returns `limit` itself; `LockOpened` makes the
    // block run once.
    if (rotationDegreeCount == limit && !LockOpened) {
        LockOpened = true;
        if (HitArea) HitArea->setEnabled(false);
        if (FinalBox) {
            FinalBox->setEnabled(true);
            FinalBox->object().sendMessage("UnlockBox");
        }
        world().log().write("LockOpened");
    }
    if (rotationDegreeCount > tempY) MovingDirection = "Right";
    else if (rotationDegreeCount < tempY) MovingDirection = "Left";
    else MovingDirection.clear();
    tempY = rotationDegreeCount;

    bool held = world().input().mouseButton(0);
    if (held && Key && Key->activeInHierarchy() && !blockerOn(world())) {
        if (!LockOpened) {
            if (HitArea) HitArea->setEnabled(true);
            // With its own collider on, the bolt could catch the pointer ray meant for the hit
            // area.
            setBoxCollider(&object(), false);
            if (rotationDegreeCount != 0) hexRot = rotationDegreeCount / riseDivisor;
            // The direction is empty when the count did not change, so a bolt held still is not
            // moved. At 900 degrees it stands 0.0075 above `hexStartY`.
            if (!MovingDirection.empty() && rotationDegreeCount > 0) {
                Vec3 q = transform().localPosition();
                transform().setLocalPosition(Vec3{q.x, hexStartY + hexRot, q.z});
            }
        }
        turnDiscByPointer(*this, hitAreaName, limit);
    } else if (!mouseIsUp) {
        // Reached once, when a grab ends while still over the hit area: a turn past either stop is
        // brought back to it, so `lastRotation` agrees with the count.
        if (lastRotation < 0) SetToMin();
        if (lastRotation > limit) SetToMax();
        mouseIsUp = true;
    }
}

void HexBoltScript::SetToMin() {
    temper = 0;
    rotationDegreeCount = 0;
    lastRotation = 0;
}

void HexBoltScript::SetToMax() {
    // 1800 is five whole turns, so on the next update `temper` 0 unwraps to 1800 and adds nothing.
    temper = 0;
    rotationDegreeCount = limit;
    lastRotation = limit;
}

void HexBoltScript::RotOnDeg() { world().log().write("rot"); }

void HexBoltScript::bind(Binder<HexBoltScript>& b) {
    b.field("dummyPointer", &HexBoltScript::dummyPointer);
    b.field("disc", &HexBoltScript::disc);
    b.field("base", &HexBoltScript::base);
    b.field("HitArea", &HexBoltScript::HitArea);
    b.field("FinalBox", &HexBoltScript::FinalBox);
    b.field("dummyOffset", &HexBoltScript::dummyOffset);
    b.field("discOffset", &HexBoltScript::discOffset);
    b.field("LockOpened", &HexBoltScript::LockOpened);
    b.field("Key", &HexBoltScript::Key);
    b.field("temper", &HexBoltScript::temper);
    b.field("mouseIsUp", &HexBoltScript::mouseIsUp);
    b.field("rotationDegreeCount", &HexBoltScript::rotationDegreeCount);
    b.field("lastRotation", &HexBoltScript::lastRotation);
    b.field("thisRotation", &HexBoltScript::thisRotation);
    b.field("hexRot", &HexBoltScript::hexRot);
    b.field("hexStartY", &HexBoltScript::hexStartY);
    b.field("MovingDirection", &HexBoltScript::MovingDirection);
    b.field("Zone", &HexBoltScript::Zone);
    b.method("SetToMin", &HexBoltScript::SetToMin);
    b.method("SetToMax", &HexBoltScript::SetToMax);
    b.method("RotOnDeg", &HexBoltScript::RotOnDeg);
}
