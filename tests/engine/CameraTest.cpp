/*
 * Checks which camera the world treats as the main one, and the projection between world points
 * and pixels. Screen points carry the depth along the view in z, which is what lets a pixel be
 * turned back into a world point. Expected pixels are worked out by hand for a 1280 x 720 screen,
 * whose centre is (640, 360) and whose y grows upwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "engine/World.h"

namespace {

void expectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct CameraTest : ::testing::Test {
    World world;  // 1280 x 720

    Camera* camera(const char* name, const char* tag = "MainCamera") {
        Object* o = world.create(name);
        o->setTag(tag);
        return o->add<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveTaggedObject) {
    EXPECT_EQ(Camera::main(world), nullptr);
    camera("Untagged", "Untagged");
    Camera* off = camera("Off");
    off->setEnabled(false);
    Camera* hidden = camera("Hidden");
    hidden->object().setActive(false);
    Camera* second = camera("Second");
    camera("Third");
    // The first object has the wrong tag, Off has a disabled camera and Hidden is inactive, which
    // leaves Second ahead of Third.
    EXPECT_EQ(Camera::main(world), second);
    hidden->object().setActive(true);
    // Scene order decides, not the order of switching on: Hidden comes back last but stands before
    // Second, and Off then goes before both.
    EXPECT_EQ(Camera::main(world), hidden);
    off->setEnabled(true);
    EXPECT_EQ(Camera::main(world), off);
    off->object().setTag("Untagged");
    EXPECT_EQ(Camera::main(world), hidden);
    world.destroy(&hidden->object());
    // No step runs between destroy() and this check, so a destroyed object has to drop out of the
    // search at once.
    EXPECT_EQ(Camera::main(world), second);
    Object* bare = world.create("Bare");
    bare->setTag("MainCamera");
    world.step();
    EXPECT_EQ(Camera::main(world), second);
    // Second stays active itself; only its parent is switched off below. The search must look at
    // the whole chain of parents, so Third takes over.
    second->object().setParent(bare);
    bare->setActive(false);
    Object* third = world.find("Third");
    EXPECT_EQ(Camera::main(world), third->get<Camera>());
    world.destroy(third);
    world.step();
    // Second still exists here, but its parent is inactive, so there is no main camera.
    EXPECT_EQ(Camera::main(world), nullptr);
    Camera* added = bare->add<Camera>();
    bare->setActive(true);
    EXPECT_EQ(Camera::main(world), second);  // its child, and earlier in scene order
    world.destroy(&second->object());
    EXPECT_EQ(Camera::main(world), added);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    Camera* cam = camera("Main");
    cam->transform().setPosition({1, 2, -10});
    cam->transform().setEulerAngles({10, 30, 0});
    // All four points lie in front of this turned camera, so each has a positive depth to project
    // with.
    const Vec3 points[] = {{0, 0, 0}, {3, -1, 5}, {-20, 8, 40}, {1, 2, 0}};
    for (Vec3 p : points) {
        Vec3 screen = cam->worldToScreenPoint(p);
        expectNear(cam->screenToWorldPoint(screen), p, 1e-3f);
        // The ray through that pixel passes through the point.
        Ray ray = cam->screenPointToRay(screen);
        // Walking the plain distance along the ray reaches the point only if the direction has
        // unit length, so this checks that too.
        expectNear(ray.origin + ray.direction * Vec3::distance(ray.origin, p), p, 1e-3f);
    }
    // At depth 0 every pixel falls together in the camera's own position.
    expectNear(cam->screenToWorldPoint({123, 456, 0}), {1, 2, -10}, 1e-6f);
}

TEST_F(CameraTest, CentrePixelLooksAlongForward) {
    Camera* cam = camera("Main");
    cam->transform().setPosition({0, 1, 0});
    cam->transform().setEulerAngles({0, 90, 0});  // looking along +x
    Ray ray = cam->screenPointToRay({640, 360, 0});
    expectNear(ray.origin, {0, 1, 0}, 1e-6f);
    expectNear(ray.direction, cam->transform().forward(), 1e-6f);
    expectNear(cam->worldToScreenPoint({7, 1, 0}), {640, 360, 7}, 1e-3f);
    // Facing +x, the camera has +z on its left, hence the minus. Half the view width at depth 7 is
    // 7 * tan 30° * 16/9, about 7.18, so 3 units take 3 / 7.18 of 640 pixels, about 267, and x is
    // about 373.
    expectNear(cam->worldToScreenPoint({7, 1, 3}), {640 - 3 / (7 * std::tan(mathf::pi / 6) * 1280.0f / 720) * 640, 360, 7}, 1e-2f);
}

// A point on the top edge of a 60 degree view, seen with other fields of view.
TEST_F(CameraTest, FieldOfViewIsVertical) {
    Camera* cam = camera("Main");
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60);
    const float d = 10;
    // Half of 60 degrees at depth 10 reaches 10 * tan 30°, about 5.77 up; the sides reach that
    // times 1280 / 720, about 10.26.
    const Vec3 topEdge{0, d * std::tan(30 * mathf::deg2rad), d};
    const Vec3 rightEdge{d * std::tan(30 * mathf::deg2rad) * 1280 / 720, 0, d};
    struct Case {
        float fieldOfView;
        float topY;  // pixel row of topEdge
    };
    // A wider view pulls the point towards the centre: at 90 degrees the row is about 568. At 20
    // degrees it is about 1539, well above the 720 rows, so points off the screen must not be
    // clamped.
    const Case cases[] = {{60, 720}, {90, 360 + 360 * std::tan(30 * mathf::deg2rad)}, {20, 360 + 360 * std::tan(30 * mathf::deg2rad) / std::tan(10 * mathf::deg2rad)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fieldOfView);
        cam->fieldOfView = c.fieldOfView;
        expectNear(cam->worldToScreenPoint(topEdge), {640, c.topY, d}, 1e-2f);
    }
    cam->fieldOfView = 60;
    expectNear(cam->worldToScreenPoint(rightEdge), {1280, 360, d}, 1e-2f);
    expectNear(cam->screenToWorldPoint({640, 720, d}), topEdge, 1e-4f);
}

TEST_F(CameraTest, PointInTheCameraPlaneStaysFinite) {
    Camera* cam = camera("Main");
    // The point has depth 0, where a plain perspective division would divide by zero.
    Vec3 screen = cam->worldToScreenPoint({3, 4, 0});
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
    EXPECT_EQ(screen.z, 0);
}

}  // namespace
