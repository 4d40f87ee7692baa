#pragma once
#include "engine/Component.h"

// An angle utility: clamps an angle between two bounds on the circle.
class Clamper : public Component {
public:
    float ClampAngle(float angle, float minimum, float maximum) const;

    static void bind(Binder<Clamper>&) {}
};
