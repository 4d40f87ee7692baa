#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// A door hinged about its local y axis, turned by a circular drag between two limits;
// it opens when brought to `min` and makes `Key` tappable.
class DSCR : public Component {
public:
    Vec3 v3StartRot;
    Vec2 v2Axis;
    float fStartAngle = 0;
    ObjectRef Box;
    ObjectRef Key;
    float min = 0;
    float max = 0;
    bool dOpened = false;

    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;

    void ApplyMaxValue(float value);

    static void bind(Binder<DSCR>& b);
};
