#pragma once
#include "engine/Component.h"

// A lever swung about the down axis by dragging round its screen position.
class SpinDrag : public Component {
public:
    float angleMax = 90;

    void onPointerDown() override;
    void onPointerDrag() override;

    static void bind(Binder<SpinDrag>& b) { b.field("angleMax", &SpinDrag::angleMax); }

private:
    Vec3 screenPosition() const;
    float baseAngle_ = 0;
};
