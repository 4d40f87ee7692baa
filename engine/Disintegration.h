#pragma once
#include "engine/Component.h"

// The sprite dissolve effect: 0 shows the sprite whole, 1 dissolves it. The amount is kept
// exactly as written (callers compare it with 0 and 1); the component's enabled flag runs it.
class Disintegration : public Component {
public:
    float amount = 0;

    static void bind(Binder<Disintegration>& b);
};
