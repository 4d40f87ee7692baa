#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Collider;

// A lid lifted by an upward drag (turning about its x axis) that springs back when let go;
// reaching "endPoint" opens the box.
class y_axis_drag : public Component {
public:
    float dragSpeed = 1;
    float minY = -2;
    float maxY = -1.78f;
    ObjectRef Box;
    bool boxOpened = false;
    bool boxPreOpened = false;
    bool restoreRotation = false;

    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onTriggerEnter(Collider& other) override;

    static void bind(Binder<y_axis_drag>& b);

private:
    Vec3 lastMousePos;
    Quat originalRotation;
};
