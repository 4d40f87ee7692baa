/*
 * Forwards a press to the box controller: the button logs its name, then passes its own object to
 * Level_sb2::PressOnBut.
 */
#include "boxes/stage34/box12/butPress.h"

#include "boxes/stage34/box12/Level_sb2.h"
#include "engine/Object.h"
#include "engine/World.h"

void butPress::onPointerDown() {
    world().log().write(object().name());
    if (Box)
        if (auto* controller = Box->get<Level_sb2>()) controller->PressOnBut(&object());
}

void butPress::bind(Binder<butPress>& b) { b.field("Box", &butPress::Box); }
