/*
 * Shows or hides the first-run notice from one stored flag and switches the menu component the
 * opposite way.
 */
#include "shell/Policy.h"

#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "shell/MainMenu.h"

void Policy::bind(Binder<Policy>& b) {
    b.field("Cookie", &Policy::Cookie);
    b.field("nullCube", &Policy::nullCube);
    b.field("pBut", &Policy::pBut);
    b.field("GamePanel", &Policy::GamePanel);
    b.method("ConfirmPolicy", &Policy::ConfirmPolicy);
    b.method("OpenLinkPP", &Policy::OpenLinkPP);
}

void Policy::start() {
    // A key that was never written reads as 1, so a first run shows the notice.
    bool showNotice = world().store().getInt("PolicyNotShowed", 1) == 1;
    if (Cookie) Cookie->setActive(showNotice);
    if (nullCube) nullCube->setActive(showNotice);
    // Only ever switched on here; while the notice shows, pBut keeps its scene state.
    if (!showNotice && pBut) pBut->setActive(true);
    // The menu stays off until the scene is loaded again after the notice was confirmed.
    if (GamePanel)
        if (auto* menu = GamePanel->get<MainMenu>()) menu->setEnabled(!showNotice);
}

void Policy::ConfirmPolicy() { world().store().setInt("PolicyNotShowed", 0); }
