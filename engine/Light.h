#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// A light, a point light unless directional (then it shines along its object's forward);
// the component's enabled flag switches it.
class Light : public Component {
public:
    bool directional = false;
    float range = 10;  // a point light's reach
    float intensity = 1;
    Color colour = Color::white();

    static void bind(Binder<Light>& b);
};
