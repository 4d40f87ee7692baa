/*
 * Feeds made-up device attitudes to the gyroscope camera and checks the rotation that comes out.
 * An attitude is converted into the raw rotation, held inside a small window component by
 * component, and followed by the camera at its smoothing rate. The tests also cover the
 * calibration after one second, the on-screen label and a device that reports no rotation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/CameraComponents.h"
#include "camera/GyroCamera.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace {

struct GyroCameraTest : ::testing::Test {
    World world;
    GyroCamera* gyro = nullptr;

    GyroCameraTest() {
        registerCameraComponents();
        Object* camera = world.create("Main Camera");
        // The 30 degree turn is set before the component is added, so that the first test can find
        // it again as the initial angle.
        camera->transform().setEulerAngles({0, 30, 0});
        gyro = camera->add<GyroCamera>();
    }
    Quat raw() { return world.findAny("GyroRaw")->transform().rotation(); }
    Quat cameraRotation() { return gyro->transform().rotation(); }
    // The attitude that the conversion turns into `wanted` (before any calibration).
    static Quat attitudeGiving(Quat wanted) {
        // The conversion multiplies the attitude by a fixed turn on each side, so undoing it takes
        // the inverse of each on the same side. Swapping the two would give another rotation, as
        // quaternion products depend on order.
        return Quat::euler(90, 180, 0).inverse() * wanted * Quat::angleAxis(180, Vec3::forward()).inverse();
    }
    // Clamps x, y and z one by one, lets w through and does not normalise, so the result is
    // generally not of unit length.
    static Quat window(Quat q) {
        return {mathf::clamp(q.x, 0.1f, 0.3f), mathf::clamp(q.y, -0.5f, -0.3f), mathf::clamp(q.z, 0, 0.2f), q.w};
    }
};

TEST_F(GyroCameraTest, StartSwitchesTheGyroscopeOnAndMakesTheRawObject) {
    world.step();
    EXPECT_TRUE(world.input().gyroEnabled());
    EXPECT_EQ(world.app().targetFrameRate(), 60);
    EXPECT_NEAR(gyro->_initialYAngle, 30, 1e-4);
    ASSERT_NE(world.find("GyroRaw"), nullptr);
}

TEST_F(GyroCameraTest, ComponentsOutsideTheWindowArePinnedToTheNearerBound) {
    // At 1 the camera goes the whole way to its target in a frame, so one step per case is enough.
    gyro->_smoothing = 1;
    struct Case { Quat wanted; Quat expected; };
    // In the first case x falls from 0.5 to 0.3, y from 0 to -0.3, and z rises from -0.4 to 0. The
    // 0 given for w is a filler, replaced below by the raw w.
    const Case cases[] = {
        {Quat(0.5f, 0.0f, -0.4f, 0.768f).normalized(), {0.3f, -0.3f, 0, 0}},
        {Quat(0.2f, -0.4f, 0.1f, 0.888f).normalized(), {0.2f, -0.4f, 0.1f, 0}},
        {Quat(0.0f, -0.9f, 0.3f, 0.316f).normalized(), {0.1f, -0.5f, 0.2f, 0}},
    };
    for (const Case& c : cases) {
        world.input().setGyroAttitude(attitudeGiving(c.wanted));
        world.step();
        const Quat q = raw();
        // Checks the helper's inverse first, so that a later mismatch can only come from the
        // window.
        ASSERT_TRUE(Quat::approxEqual(q, c.wanted));
        Quat expected = c.expected;
        expected.w = q.w;
        EXPECT_TRUE(Quat::approxEqual(cameraRotation(), expected));
        EXPECT_TRUE(Quat::approxEqual(cameraRotation(), window(q)));
    }
}

TEST_F(GyroCameraTest, FollowsAtTheSmoothingFromTheFirstFrameThenCalibratesAfterOneSecond) {
    const Quat wanted = Quat(0.2f, -0.4f, 0.1f, 0.888f).normalized();
    world.input().setGyroAttitude(attitudeGiving(wanted));
    const Quat before = cameraRotation();
    world.step();
    EXPECT_TRUE(Quat::approxEqual(cameraRotation(), Quat::slerp(before, window(raw()), 0.1f)));
    EXPECT_EQ(gyro->_calibrationYAngle, 0);

    // The loop below gives up at 3 seconds, so a calibration that never comes fails the time check
    // instead of hanging.
    const double started = world.time();
    while (gyro->_smoothing != 1 && world.time() < 3) world.step();
    EXPECT_NEAR(world.time() - started, 1, 1.5 / 64);
    EXPECT_FLOAT_EQ(gyro->_calibrationYAngle, gyro->_appliedGyroYAngle - gyro->_initialYAngle);
    world.step();  // one frame on the window itself, then the smoothing is back
    EXPECT_TRUE(Quat::approxEqual(cameraRotation(), window(raw())));
    EXPECT_FLOAT_EQ(gyro->_smoothing, 0.1f);
}

TEST_F(GyroCameraTest, RecalibratingTwiceInAFrameKeepsTheSmoothing) {
    world.advance(2);
    gyro->setEnabled(false);
    // Nothing steps between these calls. If the temporary smoothing of 1 were taken as the value
    // to restore, the last check would read 1 and not 0.1.
    gyro->SetEnabled(false);
    gyro->SetEnabled(true);
    EXPECT_TRUE(gyro->enabled());
    EXPECT_FLOAT_EQ(gyro->_smoothing, 1);
    world.step();
    EXPECT_FLOAT_EQ(gyro->_smoothing, 0.1f);
}

TEST_F(GyroCameraTest, LabelShowsTheRawRotation) {
    world.step();
    const auto& labels = world.input().guiLabels().labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "(0.7, 0.0, 0.0, 0.7)");  // no turn of the device, converted
    // The fractions are dropped: 1440 / 100 is 14.4 and gives 14, 1440 / 50 is 28.8 and gives 28.
    EXPECT_EQ(labels[0].rect, (GuiRect{0, 0, 1280, 14}));  // (2 x 720) / 100
    EXPECT_EQ(labels[0].fontSize, 28);                     // (2 x 720) / 50
    EXPECT_EQ(labels[0].colour, Color::white());
}

TEST_F(GyroCameraTest, NoGyroscopeGivesNoNaN) {
    // A quaternion of length zero turns into NaN if it is divided by its length. Running 1.5
    // seconds takes the test past the calibration, where a NaN would be stored in the angle and
    // stay.
    world.input().setGyroAttitude({0, 0, 0, 0});
    world.advance(1.5);
    const Quat q = cameraRotation();
    for (float v : {q.x, q.y, q.z, q.w, gyro->_appliedGyroYAngle, gyro->_calibrationYAngle})
        EXPECT_FALSE(std::isnan(v));
}

}  // namespace
