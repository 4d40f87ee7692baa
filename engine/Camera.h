#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ray.h"

// A pinhole camera looking along its object's forward (+z), y up. Screen points are in
// pixels from the bottom-left; their z is the distance along the view axis.
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;

    // The first enabled camera on an active object tagged "MainCamera", in scene order.
    static Camera* main(World& world);

    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Ray screenPointToRay(Vec3 screen) const;  // from the camera position through the pixel

    static void bind(Binder<Camera>& b);

private:
    float aspect() const;
    float halfHeight() const;  // of the view at distance 1
    Vec3 viewPoint(Vec3 screen) const;
};
