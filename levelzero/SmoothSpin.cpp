/*
 * Turns the disc by a running degree count that does not wrap at 360. Follow writes the wanted
 * angle to temper, and the next update unwraps it and adds the change to the count, so the disc
 * shows a drag one update later.
 */
#include "levelzero/SmoothSpin.h"

#include "engine/World.h"
#include "levelzero/PointerRay.h"

void SmoothSpin::start() {
    lastAngle_ = temper;
    if (dummyPointer) lastPointerY_ = mathf::roundToEven(dummyPointer->transform().localEulerAngles().y);
}

// Brings temper within half a turn of the last angle before the difference is counted. From 350 to
// 10, temper becomes 370 and the count grows by 20 instead of falling by 340.
void SmoothSpin::update() {
    while (temper < lastAngle_ - 180) temper += 360;
    while (temper > lastAngle_ + 180) temper -= 360;
    rotationDegreeCount += temper - lastAngle_;
    lastAngle_ = temper;
    temper = mathf::roundToEven(temper);
    rotationDegreeCount = mathf::roundToEven(rotationDegreeCount);
    stopor = rotationDegreeCount == 0 && Direction == "Left";
    if (!dummyPointer || !disc) return;

    float pointerY = mathf::roundToEven(dummyPointer->transform().localEulerAngles().y);
    // An unmoved pointer keeps the last Direction, which stopor reads on the next update.
    if (pointerY != lastPointerY_) Direction = pointerY > lastPointerY_ ? "Right" : "Left";
    lastPointerY_ = pointerY;

    switch (dragOverHitArea(world(), *dummyPointer, mouseIsUp)) {
        case HitAreaDrag::Grab:
            pointerOffset_ = mathf::roundToEven(dummyPointer->transform().localEulerAngles().y);
            discOffset_ = mathf::roundToEven(disc->transform().localEulerAngles().y);
            break;
        case HitAreaDrag::Follow:
            temper = discOffset_ + (dummyPointer->transform().localEulerAngles().y - pointerOffset_);
            disc->transform().setLocalEulerAngles({0, rotationDegreeCount, 0});
            break;
        case HitAreaDrag::None: break;
    }
}

void SmoothSpin::bind(Binder<SmoothSpin>& b) {
    b.field("dummyPointer", &SmoothSpin::dummyPointer);
    b.field("disc", &SmoothSpin::disc);
    b.field("temper", &SmoothSpin::temper);
    b.field("rotationDegreeCount", &SmoothSpin::rotationDegreeCount);
    b.field("Direction", &SmoothSpin::Direction);
    b.field("stopor", &SmoothSpin::stopor);
    b.field("mouseIsUp", &SmoothSpin::mouseIsUp);
}
