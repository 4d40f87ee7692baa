#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "frontend/InputFeed.h"

namespace {

struct InputFeedTest : ::testing::Test {
    World world;
    InputFeed feed{world};
    Input& input = world.input();
};

// A window half the screen's size: its points are the screen's pixels, counted from the bottom.
TEST_F(InputFeedTest, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
    feed.resize(640, 360);
    feed.mouseButton(0, true, 10, 20);
    world.step();
    EXPECT_EQ(input.mousePosition(), (Vec2{20, 680}));
    EXPECT_TRUE(input.mouseButtonDown(0));

    feed.finger(77, TouchPhase::Began, 0.25f, 0.75f);
    world.step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).position, (Vec2{320, 180}));

    feed.finger(77, TouchPhase::Ended, 0.25f, 0.75f);
    world.step();
    feed.resize(0, 0);  // minimised: the last size stays
    feed.mouseMove(640, 360);
    world.step();
    EXPECT_EQ(input.mousePosition(), (Vec2{1280, 0}));
    EXPECT_EQ(world.config().screenWidth, 1280);
}

// A window of another shape shows the screen whole and centred: its corners are the screen's
// wherever the bars fall, and the screen keeps its size.
TEST_F(InputFeedTest, AWindowOfAnotherShapeShowsTheScreenWholeBetweenBars) {
    struct Case {
        int width, height;           // the window
        float left, top, right, bottom;  // where the screen's corners fall in it
    };
    for (Case c : {Case{1600, 360, 480, 0, 1120, 360}, Case{640, 720, 0, 180, 640, 540}}) {
        SCOPED_TRACE(c.width);
        feed.resize(c.width, c.height);
        feed.mouseMove(c.left, c.top);
        world.step();
        EXPECT_EQ(input.mousePosition(), (Vec2{0, 720}));
        feed.mouseMove(c.right, c.bottom);
        world.step();
        EXPECT_EQ(input.mousePosition(), (Vec2{1280, 0}));
        feed.finger(1, TouchPhase::Began, 0.5f, 0.5f);
        feed.finger(1, TouchPhase::Ended, 0.5f, 0.5f);
        world.step();
        EXPECT_EQ(input.touch(0).position, (Vec2{640, 360}));
        world.step();
    }
    EXPECT_EQ(world.config().screenWidth, 1280);
    EXPECT_EQ(world.config().screenHeight, 720);
}

// Fingers are numbered as on a phone: the lowest number free when one goes down.
TEST_F(InputFeedTest, FingersTakeTheLowestFreeNumber) {
    world.setScreenSize(128, 128);
    feed.resize(128, 128);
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
