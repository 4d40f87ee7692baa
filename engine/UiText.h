#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

// A screen text. Writing it works while the component is disabled; it just is not shown.
class UiText : public Component {
public:
    std::string text;
    Color colour = Color::white();

    static void bind(Binder<UiText>& b) {
        b.field("text", &UiText::text);
        b.field("colour", &UiText::colour);
    }
};
