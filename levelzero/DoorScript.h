#pragma once
#include "engine/Component.h"

// A door swung by horizontal drags until the box is pre-opened.
class DoorScript : public Component {
public:
    float dragSpeed = 1;
    bool boxPreOpened = false;

    void onPointerDown() override;
    void onPointerDrag() override;

    static void bind(Binder<DoorScript>& b) {
        b.field("dragSpeed", &DoorScript::dragSpeed);
        b.field("boxPreOpened", &DoorScript::boxPreOpened);
    }

private:
    Vec2 lastPointer_;
};
