/*
 * Feeds touches, mouse, keys and sensors into the input and checks what a game reads back frame by
 * frame. Injected events wait until world.step() takes them up, and the state then holds until the
 * next step. Presses and releases show for one frame only, while held buttons and fingers last
 * until they are let go.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/World.h"

namespace {

struct InputTest : ::testing::Test {
    World world;
    // Bound to the world's own input, so it has to be declared after world.
    Input& input = world.input();
};

TEST_F(InputTest, TwoTouchesKeepTheirOwnPhasesAndMovement) {
    input.injectTouch(3, TouchPhase::Began, {100, 100});
    world.step();
    input.injectTouch(7, TouchPhase::Began, {500, 300});
    input.injectTouch(3, TouchPhase::Moved, {110, 95});
    world.step();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).fingerId, 3);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    // Measured from the finger's position in the frame before: 110 - 100 and 95 - 100. A finger
    // that has just landed has no earlier position, so its delta below is zero.
    EXPECT_EQ(input.touch(0).deltaPosition, (Vec2{10, -5}));
    EXPECT_EQ(input.touch(1).fingerId, 7);
    EXPECT_EQ(input.touch(1).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(1).deltaPosition, (Vec2{}));

    input.injectTouch(3, TouchPhase::Ended, {110, 95});
    world.step();
    ASSERT_EQ(input.touchCount(), 2);  // listed in its last frame
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    // Finger 7 had no event this frame, which makes it Stationary rather than leaving it at Began.
    EXPECT_EQ(input.touch(1).phase, TouchPhase::Stationary);
    world.step();
    ASSERT_EQ(input.touchCount(), 1);
    // Finger 7 has moved from index 1 to 0, so a finger must be followed by its fingerId and not
    // by its index.
    EXPECT_EQ(input.touch(0).fingerId, 7);
}

TEST_F(InputTest, ALiftInjectedWithThePressWaitsAFrame) {
    input.injectTouch(0, TouchPhase::Began, {10, 10});
    input.injectTouch(0, TouchPhase::Moved, {30, 10});
    // All three events arrive before one step. The press gets a frame of its own at (10, 10), or a
    // quick tap would never be seen; the move and the lift share the next frame, with a delta of
    // 30 - 10 = 20.
    input.injectTouch(0, TouchPhase::Ended, {30, 10});
    world.step();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, (Vec2{10, 10}));
    world.step();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.touch(0).deltaPosition, (Vec2{20, 0}));
    world.step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, ThePrimaryTouchIsReportedAsTheMouse) {
    input.injectTouch(0, TouchPhase::Began, {200, 150});
    world.step();
    EXPECT_TRUE(input.mouseButtonDown(0));
    EXPECT_TRUE(input.mouseButton(0));
    EXPECT_EQ(input.mousePosition(), (Vec2{200, 150}));
    EXPECT_EQ(input.getAxis("Mouse X"), 0);  // a press does not jump the axes

    input.injectTouch(1, TouchPhase::Began, {900, 600});  // a second finger is not the mouse
    input.injectTouch(0, TouchPhase::Moved, {230, 140});
    world.step();
    EXPECT_FALSE(input.mouseButtonDown(0));
    EXPECT_EQ(input.mousePosition(), (Vec2{230, 140}));
    // The finger went from x 200 to 230 and from y 150 to 140. The mouse axes report a tenth of
    // the pixels, 3 and -1, and the pointer axes all of them, 30 and -10.
    EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(input.getAxis("Mouse Y"), -1);
    EXPECT_FLOAT_EQ(input.getAxis("Pointer X"), 30);
    EXPECT_FLOAT_EQ(input.getAxis("Pointer Y"), -10);

    input.injectTouch(0, TouchPhase::Ended, {230, 140});
    world.step();
    EXPECT_TRUE(input.mouseButtonUp(0));
    EXPECT_FALSE(input.mouseButton(0));
    input.injectTouch(1, TouchPhase::Moved, {950, 600});
    world.step();
    EXPECT_EQ(input.primaryTouch(), nullptr);  // a finger left behind does not take over
    // The mouse stays where the primary finger was lifted, although finger 1 is still down and
    // moving.
    EXPECT_EQ(input.mousePosition(), (Vec2{230, 140}));
}

TEST_F(InputTest, TouchesAreNotTheMouseWhenSwitchedOff) {
    input.setSimulateMouseWithTouches(false);
    input.injectTouch(0, TouchPhase::Began, {200, 150});
    world.step();
    EXPECT_FALSE(input.mouseButtonDown(0));
    EXPECT_EQ(input.mousePosition(), (Vec2{}));
    // Switching off the simulation hides the touch from the mouse calls only; it is still tracked
    // as the primary touch.
    ASSERT_NE(input.primaryTouch(), nullptr);
}

TEST_F(InputTest, MouseButtonsAndWheelLastTheirFrame) {
    input.injectMouseMove({40, 50});
    input.injectMouseButton(0, true);
    input.injectWheel(0.5f);
    world.step();
    EXPECT_TRUE(input.mouseButtonDown(0));
    EXPECT_FALSE(input.mouseButton(1));
    EXPECT_FLOAT_EQ(input.getAxis("Mouse ScrollWheel"), 0.5f);
    // The pointer goes from x 0 to 40, and a tenth of that is 4. Unlike a touch press, a mouse
    // move counts on the axes even in the frame of the click.
    EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 4);
    world.step();
    // A step without new events clears the press, the wheel and the movement, but the button stays
    // held until its release is injected.
    EXPECT_FALSE(input.mouseButtonDown(0));
    EXPECT_TRUE(input.mouseButton(0));
    EXPECT_EQ(input.getAxis("Mouse ScrollWheel"), 0);
    EXPECT_EQ(input.getAxis("Mouse X"), 0);
    input.injectMouseButton(0, false);
    world.step();
    EXPECT_TRUE(input.mouseButtonUp(0));
    EXPECT_FALSE(input.mouseButton(0));
}

TEST_F(InputTest, KeysAndTheJumpButton) {
    input.injectKey("space", true);
    input.injectKey("escape", true);
    // Press and release of one key in the same frame are spread over two, as with touches, so
    // neither is lost.
    input.injectKey("escape", false);  // next frame
    world.step();
    EXPECT_TRUE(input.getButtonDown("Jump"));
    EXPECT_TRUE(input.getKeyDown("escape"));
    EXPECT_FALSE(input.getKeyUp("escape"));
    EXPECT_FALSE(input.getButtonDown("Fire1"));
    world.step();
    EXPECT_TRUE(input.getButton("Jump"));
    EXPECT_FALSE(input.getButtonDown("Jump"));
    EXPECT_TRUE(input.getKeyUp("escape"));
    // In the frame that reports the release, the key already counts as up.
    EXPECT_FALSE(input.getKey("escape"));
    EXPECT_EQ(input.getAxis("Horizontal"), 0);
}

TEST_F(InputTest, GyroAndLabelsOfTheFrame) {
    input.setGyroEnabled(true);
    // 0.6 and 0.8 make a quaternion of unit length, so it reads back the same even if it is
    // normalised on the way.
    input.setGyroAttitude(Quat(0, 0.6f, 0, 0.8f));
    input.guiLabels().add({{0, 0, 1280, 14.4f}, "x", 28});
    // Labels can be read as soon as they are added, without a step, and belong to that frame
    // alone: the step below empties the list while the gyro settings stay.
    EXPECT_EQ(input.guiLabels().labels().size(), 1u);
    world.step();
    EXPECT_TRUE(input.gyroEnabled());
    EXPECT_EQ(input.gyroAttitude(), Quat(0, 0.6f, 0, 0.8f));
    EXPECT_TRUE(input.guiLabels().labels().empty());
    EXPECT_TRUE(input.touchSupported());
}

}  // namespace
