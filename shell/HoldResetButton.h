#pragma once
#include "engine/Component.h"

// Holding the settings' reset button for three seconds sets the progress back to the first box.
class HoldResetButton : public Component {
public:
    float timer = 0;      // whole seconds held so far
    bool timerOn = true;  // false once this button has reset the progress
    ObjectRef Menu;       // carries MenuScr

    void onButtonHold();
    void onButtonUp();
    Routine HoldStep();

    static void bind(Binder<HoldResetButton>& b) {
        b.field("timer", &HoldResetButton::timer);
        b.field("timerOn", &HoldResetButton::timerOn);
        b.field("Menu", &HoldResetButton::Menu);
        b.method("onButtonHold", &HoldResetButton::onButtonHold);
        b.method("onButtonUp", &HoldResetButton::onButtonUp);
        b.routine("HoldStep", &HoldResetButton::HoldStep);
    }

private:
    int holdGeneration = 0;  // a release ends every step started before it
};
