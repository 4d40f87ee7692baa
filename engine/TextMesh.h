#pragma once
#include <string>

#include "engine/Component.h"

// Text drawn in the world.
class TextMesh : public Component {
public:
    std::string text;

    static void bind(Binder<TextMesh>& b);
};
