#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "render/InputFeed.h"

namespace {

struct InputFeedTest : ::testing::Test {
    World world;
    InputFeed feed{world};
    Input& input = world.input();
};

// A high-DPI window: 640x360 units over a 1280x720 drawable; the engine counts from the bottom.
TEST_F(InputFeedTest, WindowPointsBecomeDrawablePixelsFromTheBottomLeft) {
    feed.resize(640, 360, 1280, 720);
    EXPECT_EQ(world.config().screenWidth, 1280);
    EXPECT_EQ(world.config().screenHeight, 720);
    feed.mouseButton(0, true, 10, 20);
    world.step();
    EXPECT_EQ(input.mousePosition(), (Vec2{20, 680}));
    EXPECT_TRUE(input.mouseButtonDown(0));

    feed.finger(77, TouchPhase::Began, 0.25f, 0.75f);
    world.step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).position, (Vec2{320, 180}));

    feed.resize(0, 0, 0, 0);  // minimised: the last size stays
    EXPECT_EQ(world.config().screenWidth, 1280);
}

// Fingers are numbered as on a phone: the lowest number free when one goes down.
TEST_F(InputFeedTest, FingersTakeTheLowestFreeNumber) {
    feed.resize(128, 128, 128, 128);
    feed.finger(9001, TouchPhase::Began, 0.125f, 0.125f);
    feed.finger(9002, TouchPhase::Began, 0.25f, 0.25f);
    world.step();
    feed.finger(9001, TouchPhase::Ended, 0.125f, 0.125f);
    feed.finger(5555, TouchPhase::Moved, 0.5f, 0.5f);  // never went down: nothing
    world.step();
    feed.finger(9003, TouchPhase::Began, 0.375f, 0.375f);
    world.step();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).fingerId, 1);
    EXPECT_EQ(input.touch(0).position, (Vec2{32, 96}));
    EXPECT_EQ(input.touch(1).fingerId, 0);
    EXPECT_EQ(input.touch(1).position, (Vec2{48, 80}));
}

TEST_F(InputFeedTest, ClosingTheWindowQuitsAsTheGameDoes) {
    feed.close();
    feed.close();
    EXPECT_TRUE(world.app().quitRequested());
    EXPECT_EQ(world.log().findFrom(0, "Application quit"), long(world.log().lines().size()) - 1);
}

}  // namespace
