#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// A lock lever pulled down by a vertical drag while its box lets it, springing back when let
// go early. On "b5" it works only while the compass needle is on the mark, and reaching its
// end sets the lid ajar.
class LockerDrag : public Component {
public:
    float dragSpeed = 1;
    float minY = -2;
    float maxY = -1.78f;
    ObjectRef Box;
    bool boxOpened = false;
    bool boxPreOpened = false;
    bool restoreRotation = false;
    bool mouseDown = false;
    bool lockActive = false;

    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    static void bind(Binder<LockerDrag>& b);

private:
    Vec3 pointer() const;
    void copyControllerFlags();

    Vec3 lastMousePos;
    Quat originalRotation;
};
