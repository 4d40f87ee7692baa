#pragma once
#include "engine/Component.h"

// One push button under a nixie tube: steps its tube and springs back with a click.
class ButPress : public Component {
public:
    ObjectRef Box;  // the board with NixieScript and the click sound
    int but = 0;    // the tube of this button

    void onPointerUp() override;
    void ReleaseButton();

    static void bind(Binder<ButPress>& b);
};
