#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// A light; the component's enabled flag switches it.
class Light : public Component {
public:
    float intensity = 1;
    Color colour = Color::white();

    static void bind(Binder<Light>& b);
};
