#pragma once
#include "engine/Component.h"

// The first-run notice: until it has been confirmed once, it covers the 3D menu and keeps
// the menu switched off.
class Policy : public Component {
public:
    ObjectRef Cookie;     // the notice panel
    ObjectRef nullCube;   // shown with the notice
    ObjectRef pBut;       // shown once the notice was confirmed
    ObjectRef GamePanel;  // carries the menu

    void start() override;

    void ConfirmPolicy();
    void OpenLinkPP() {}

    static void bind(Binder<Policy>& b);
};
