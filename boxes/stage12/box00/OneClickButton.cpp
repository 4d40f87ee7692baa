#include "boxes/stage12/box00/OneClickButton.h"

#include "boxes/stage12/box00/Level_1.h"
#include "engine/Object.h"

void OneClickButton::onPointerUpAsButton() {
    if (!Box) return;
    if (Box->name() == "b1") {
        if (auto* level = Box->get<Level_1>()) level->PressOnBut();
    } else if (Box->name() == "b2") {
        // Box 1's controller lives in its own folder; reach it by name.
        if (Component* level = Box->get("Level_2")) level->call("PressOnBut");
    }
}

void OneClickButton::bind(Binder<OneClickButton>& b) { b.field("Box", &OneClickButton::Box); }
