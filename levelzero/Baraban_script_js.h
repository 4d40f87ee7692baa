#pragma once
#include "engine/Component.h"

// A drum turned by dragging round its pivot on the screen.
class Baraban_script_js : public Component {
public:
    void onPointerDown() override { OnPress(); }
    void onPointerDrag() override { OnDrag(); }
    virtual void OnPress();
    virtual void OnDrag();
    virtual void Main() {}

    static void bind(Binder<Baraban_script_js>&) {}

private:
    float pointerAngle() const;  // radians, clockwise from the screen's up direction
    Vec3 startEuler_;
    Vec2 pivot_;
    float startAngle_ = 0;
};
