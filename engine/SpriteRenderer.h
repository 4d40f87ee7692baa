#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Sprite;

// A sprite drawn in the world at the object's pose; the component's enabled flag shows it.
class SpriteRenderer : public Component {
public:
    Sprite* sprite = nullptr;
    Color colour = Color::white();

    static void bind(Binder<SpriteRenderer>& b);
};
