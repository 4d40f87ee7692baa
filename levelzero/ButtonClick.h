#pragma once
#include "engine/Component.h"

// A button that names itself in the debug log when a binding calls it.
class ButtonClick : public Component {
public:
    void ButClick();

    static void bind(Binder<ButtonClick>& b) { b.method("ButClick", &ButtonClick::ButClick); }
};
