#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ray.h"

class World;
struct RaycastHit;

// Pieces the spinning discs share.

// `angle` moved by whole turns to lie within half a turn of `previous`.
float unwrapNear(float angle, float previous);

// The pointer ray through the main camera, at any distance.
bool pointerHit(World& world, RaycastHit& hit);

// One held frame of a disc turned by the pointer over its hit area, shared by the key disc and
// the hex bolt (same member names): the pointer object looks at the hit; the first frame takes
// the offsets, later ones set `temper` and, until the lock opens, turn the disc to the count
// clamped to 0..limit. Leaving the hit area ends the grab, so the next one takes fresh offsets.
template <class Disc>
void turnDiscByPointer(Disc& d, const std::string& hitAreaName, float limit) {
    RaycastHit hit;
    if (pointerHit(d.world(), hit)) {
        d.Zone = hit.object->name();
        if (d.Zone == hitAreaName && d.dummyPointer && d.disc) {
            d.dummyPointer->transform().lookAt(hit.point);
            float dummyYaw = d.dummyPointer->transform().localEulerAngles().y;
            if (d.mouseIsUp) {
                d.dummyOffset = mathf::roundToEven(dummyYaw);
                d.discOffset = mathf::roundToEven(d.disc->transform().localEulerAngles().y);
                d.mouseIsUp = false;
            } else {
                d.temper = mathf::roundToEven(d.discOffset + dummyYaw - d.dummyOffset);
                if (!d.LockOpened) {
                    Vec3 e = d.disc->transform().localEulerAngles();
                    d.disc->transform().setLocalEulerAngles(
                        Vec3{e.x, mathf::clamp(d.rotationDegreeCount, 0, limit), e.z});
                }
            }
        }
    }
    if (d.Zone != hitAreaName) d.mouseIsUp = true;
}
