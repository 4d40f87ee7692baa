/*
 * Each update moves the tip's object to where this object's world position falls on the screen.
 */
#include "shell/FocusTipLink.h"

#include "engine/Object.h"
#include "engine/UiImage.h"
#include "engine/World.h"
#include "shell/ShellLinks.h"

void FocusTipLink::update() {
    if (tip) tip->object().transform().setPosition(worldToScreen(world(), transform().position()));
}

void FocusTipLink::bind(Binder<FocusTipLink>& b) { b.field("tip", &FocusTipLink::tip); }
