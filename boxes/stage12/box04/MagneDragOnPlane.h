#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Camera;

// The placed magnet: it always faces the compass needle, and a drag slides it over the box top
// at a fixed height, inside a rectangle.
class MagneDragOnPlane : public Component {
public:
    ObjectRef Arrow;
    Vec3 screenPoint;
    Vec3 offset;

    // Where the magnet may go: its height and the rectangle on the box top.
    static constexpr float height = 2;
    static constexpr float minX = -0.9f, maxX = 0.9f;
    static constexpr float minZ = -1.1f, maxZ = 0.6f;

    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;

    static void bind(Binder<MagneDragOnPlane>& b);

private:
    // The world point under the pointer at the depth the press began.
    Vec3 pointerInWorld(const Camera& camera) const;
};
