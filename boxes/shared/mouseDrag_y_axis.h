#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Collider;

// A part slid up along world y; once its trigger meets "end_point_sh" it goes into the inventory.
class mouseDrag_y_axis : public Component {
public:
    float dragSpeed = 1;
    float minY = -2;
    float maxY = -1.78f;
    ObjectRef Box;
    bool shtiftPressed = false;
    bool shtiftReleased = false;
    bool lockOpened = false;
    ObjectRef Inventory;
    ObjectRef GUI;

    void start() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onTriggerEnter(Collider& other) override;

    static void bind(Binder<mouseDrag_y_axis>& b);

private:
    Vec3 lastMousePos;
};
