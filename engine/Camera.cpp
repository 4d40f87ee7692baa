/*
 * Converts between world positions and screen pixels for a perspective view. Pixels count from the
 * bottom left corner, and a screen point's z is its depth in front of the camera in world units.
 * viewPoint() undoes the projection in view space, and the two screen-to-world methods turn its
 * result into the world.
 */
#include "engine/Camera.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/World.h"

Camera* Camera::main(World& world) { return world.mainCamera(); }

float Camera::aspect() const {
    const WorldConfig& config = world().config();
    return config.screenHeight > 0 ? float(config.screenWidth) / float(config.screenHeight) : 1.0f;
}

// Half the view's height at depth 1, so fieldOfView is the vertical angle in degrees: 90 gives 1.
float Camera::halfHeight() const { return std::tan(fieldOfView * mathf::deg2rad / 2); }

// The view-space point (x right, y up, z forward) a pixel shows at depth z.
Vec3 Camera::viewPoint(Vec3 screen) const {
    const WorldConfig& config = world().config();
    // Maps 0..width to -1..1: pixel 600 of 800 gives 0.5. A screen without size counts as its
    // centre.
    float ndcX = config.screenWidth > 0 ? 2 * screen.x / float(config.screenWidth) - 1 : 0;
    float ndcY = config.screenHeight > 0 ? 2 * screen.y / float(config.screenHeight) - 1 : 0;
    return {ndcX * halfHeight() * aspect() * screen.z, ndcY * halfHeight() * screen.z, screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const WorldConfig& config = this->world().config();
    Vec3 view = transform().rotation().inverse() * (world - transform().position());
    // A point in the camera's own plane (or a zero field of view) has no projection: the centre.
    float spread = view.z * halfHeight();
    if (spread == 0) return {config.screenWidth / 2.0f, config.screenHeight / 2.0f, view.z};
    // Behind the camera `spread` is negative and the point comes out mirrored, possibly within the
    // screen; callers must look at the returned z to tell.
    float ndcX = view.x / (spread * aspect());
    float ndcY = view.y / spread;
    return {(ndcX + 1) / 2 * config.screenWidth, (ndcY + 1) / 2 * config.screenHeight, view.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    // Depth 0 gives the camera's own position for every pixel, so the caller has to set screen.z.
    return transform().position() + transform().rotation() * viewPoint(screen);
}

Ray Camera::screenPointToRay(Vec3 screen) const {
    // Depth 1 replaces the caller's z, since any positive depth gives the same direction. The ray
    // starts at the camera, not at nearClip.
    Vec3 through = transform().rotation() * viewPoint({screen.x, screen.y, 1});
    return {transform().position(), through.normalized()};
}

void Camera::bind(Binder<Camera>& b) {
    b.field("fieldOfView", &Camera::fieldOfView);
    b.field("nearClip", &Camera::nearClip);
    b.field("farClip", &Camera::farClip);
    b.field("depth", &Camera::depth);
}
