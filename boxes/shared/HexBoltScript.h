/*
 * Declares the bolt's state; turnDiscByPointer uses `Zone`, `temper`, `mouseIsUp`, the offsets and
 * others by name, so they must stay public and keep these names.
 */
#pragma once
#include <string>

#include "engine/Component.h"

class BoxCollider;

// A hex bolt turned by dragging over "HexHitArea"; five turns unscrew it and free the drawer.
class HexBoltScript : public Component {
public:
    static constexpr float limit = 1800;

    ObjectRef dummyPointer;
    ObjectRef disc;
    ObjectRef base;
    Ref<BoxCollider> HitArea;
    Ref<BoxCollider> FinalBox;
    float dummyOffset = 0;
    float discOffset = 0;
    bool LockOpened = false;
    ObjectRef Key;
    float temper = 0;
    bool mouseIsUp = true;
    float rotationDegreeCount = 0;
    float lastRotation = -1;
    float thisRotation = 0;
    // Current rise above `hexStartY`, worked out from the count.
    float hexRot = 0;
    float hexStartY = 0;
    std::string MovingDirection;
    std::string Zone;

    void start() override;
    void update() override;

    void SetToMin();
    void SetToMax();
    void RotOnDeg();

    static void bind(Binder<HexBoltScript>& b);

private:
    // The previous update's count, compared with the new one to set `MovingDirection`.
    float tempY = 0;
};
