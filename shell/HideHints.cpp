/*
 * Escape or a call to Hide brings UIHolder back, then switches off the sheets and this object.
 */
#include "shell/HideHints.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "shell/ShellLinks.h"

void HideHints::update() {
    if (escapeWentDown(world())) Hide();
}

void HideHints::Hide() {
    if (UIHolder) UIHolder->setActive(true);
    // Switches off all three, so nothing needs to record which is open.
    for (ObjectRef* sheet : {&Scroll, &Paper, &Sheet})
        if (*sheet) (*sheet)->setActive(false);
    object().setActive(false);
}

void HideHints::bind(Binder<HideHints>& b) {
    b.field("Scroll", &HideHints::Scroll);
    b.field("Paper", &HideHints::Paper);
    b.field("Sheet", &HideHints::Sheet);
    b.field("UIHolder", &HideHints::UIHolder);
    b.method("Hide", &HideHints::Hide);
}
