#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// The door handle of box 1: a vertical drag turns it; let go early it springs back, turned to
// its end it stays, rides with the door and frees it.
class HandleScript : public Component {
public:
    float dragSpeed = 1;
    float minZ = -2;
    float maxZ = -1.78f;
    ObjectRef Box;
    ObjectRef Door;
    bool boxPreOpened = false;
    bool restoreRotation = false;

    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void enableDoor();

    static void bind(Binder<HandleScript>& b);

private:
    Vec3 pointer() const;

    Vec3 lastMousePos;
    Quat originalRotation;
};
