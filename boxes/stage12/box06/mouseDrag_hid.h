#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// The hidden part of box 6: dragged along world x until it reaches its end point, then it
// drops out of the box.
class mouseDrag_hid : public Component {
public:
    float dragSpeed = 1;
    float minX = -2;
    float maxX = -1.78f;
    bool partPulled = false;
    ObjectRef Box;

    void onPointerDown() override;
    void onPointerDrag() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

    static void bind(Binder<mouseDrag_hid>& b);

private:
    Vec3 lastMousePos;
};
