#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// The sliding bolt of box 2: dragged along world x once pressed, pressed by a tap.
class mouseDrag_x_axis : public Component {
public:
    float dragSpeed = 1;
    float minX = -2;
    float maxX = -1.78f;
    ObjectRef Box;
    bool shtiftPressed = false;
    bool shtiftReleased = false;
    bool lockOpened = false;

    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUpAsButton() override;

    static void bind(Binder<mouseDrag_x_axis>& b);

private:
    Vec3 lastMousePos;
};
