#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Sprite;

// A sprite drawn in the object's screen rectangle; the component's enabled flag shows it.
class UiImage : public Component {
public:
    Sprite* sprite = nullptr;
    Color colour = Color::white();

    static void bind(Binder<UiImage>& b);
};
