#pragma once
#include <string>

#include "engine/Component.h"

// A disc turned by a pointer dragged over "MyHitArea", counting whole turns in degrees.
class SmoothSpin : public Component {
public:
    ObjectRef dummyPointer;
    ObjectRef disc;
    float temper = 0;
    float rotationDegreeCount = 0;
    std::string Direction;
    bool stopor = false;
    bool mouseIsUp = true;

    void start() override;
    void update() override;

    static void bind(Binder<SmoothSpin>& b);

private:
    float lastAngle_ = 0;
    float pointerOffset_ = 0;
    float discOffset_ = 0;
    float lastPointerY_ = 0;
};
