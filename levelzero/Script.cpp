/*
 * Turns the disc about world y by as much as the pointer has turned since the grab. Grab stores
 * both start yaws and Follow places the disc from that pair, so frame-by-frame error cannot build
 * up.
 */
#include "levelzero/Script.h"

#include "engine/World.h"
#include "levelzero/PointerRay.h"

void Script::update() {
    if (!dummyPointer || !disc) return;
    switch (dragOverHitArea(world(), *dummyPointer, mouseIsUp)) {
        case HitAreaDrag::Grab:
            pointerStart_ = dummyPointer->transform().eulerAngles().y;
            discStart_ = disc->transform().eulerAngles().y;
            break;
        case HitAreaDrag::Follow: {
            Vec3 e = disc->transform().eulerAngles();
            // Pointer grabbed at 30 and now at 50, disc grabbed at 100: 100 + (50 - 30) = 120.
            e.y = discStart_ + (dummyPointer->transform().eulerAngles().y - pointerStart_);
            disc->transform().setEulerAngles(e);
            break;
        }
        case HitAreaDrag::None: break;
    }
}

void Script::bind(Binder<Script>& b) {
    b.field("dummyPointer", &Script::dummyPointer);
    b.field("disc", &Script::disc);
    b.field("mouseIsUp", &Script::mouseIsUp);
}
