#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Texture;

// A whole texture drawn in the object's screen rectangle.
class UiRawImage : public Component {
public:
    Texture* texture = nullptr;
    Color colour = Color::white();

    static void bind(Binder<UiRawImage>& b);
};
