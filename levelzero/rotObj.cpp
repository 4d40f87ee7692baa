/*
 * Turns the disc about z by the change in the pointer's yaw since the grab. Both start angles are
 * taken at Grab, and Follow works from them alone, leaving the disc's x and y angles as read.
 */
#include "levelzero/rotObj.h"

#include "engine/World.h"
#include "levelzero/PointerRay.h"

void rotObj::update() {
    if (!dummyPointer || !disc) return;
    switch (dragOverHitArea(world(), *dummyPointer, mouseIsUp)) {
        case HitAreaDrag::Grab:
            pointerStart_ = dummyPointer->transform().eulerAngles().y;
            discStart_ = disc->transform().eulerAngles().z;
            break;
        case HitAreaDrag::Follow: {
            Vec3 e = disc->transform().eulerAngles();
            // Pointer yaw from 20 to 5 with the disc grabbed at 90 gives 90 + (5 - 20) = 75.
            e.z = discStart_ + (dummyPointer->transform().eulerAngles().y - pointerStart_);
            disc->transform().setEulerAngles(e);
            break;
        }
        case HitAreaDrag::None: break;
    }
}

void rotObj::bind(Binder<rotObj>& b) {
    b.field("dummyPointer", &rotObj::dummyPointer);
    b.field("disc", &rotObj::disc);
    b.field("mouseIsUp", &rotObj::mouseIsUp);
}
