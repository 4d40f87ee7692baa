/*
 * Plays the box scene through to the open drawer with pointer input alone: taps wire the board,
 * two drags open the hidden box it powers, and repeated taps on two switches bring out the drawer.
 * All stages run in one world, in the order of play.
 */
#include <gtest/gtest.h>

#include "levelzero/HiboxL0.h"
#include "levelzero/Level0Controller.h"
#include "tests/levelzero/LevelZeroScene.h"

namespace {

// The box scene played through by taps and drags: the board powers the hidden box, which
// then opens; the switches let the drawer out.
class LevelOneWalk : public LevelZeroScene {
protected:
    LevelOneWalk() { open("Level1"); }
    // The path takes ten steps of one frame each, so {0, 30} moves 3 units per frame. The start
    // point is read once and doesn't follow a moving part.
    void drag(const char* part, Vec2 by) {
        Vec2 from = screenPointOf(obj(part));
        pointerAt(from);
        press();
        for (int i = 1; i <= 10; ++i) pointerAt(from + by * (float(i) / 10));
        release();
    }
};

TEST_F(LevelOneWalk, TheBoardPowersTheHiddenBoxAndTheSwitchesOpenTheDrawer) {
    for (int n : {4, 3, 5}) tap("WiringBoard/raz" + std::to_string(n));
    frames(2);
    HiboxL0& hidden = *obj("hidBox1").get<HiboxL0>();
    ASSERT_TRUE(hidden.powered);

    drag("Zapor", {0, 30});
    drag("Richag", {30, 0});
    world.advance(2.5);
    EXPECT_TRUE(hidden.h1BoxOpened);
    EXPECT_EQ(obj("hidBox1").transform().position().x, -0.3f);
    EXPECT_TRUE(obj("Box").get<Level0Controller>()->questInactive[1]);

    for (auto [name, times] : {std::pair{"switch1", 2}, std::pair{"switch3", 3}})
        for (int i = 0; i < times; ++i) {
            tap(name);
            world.advance(0.35);
        }
    world.advance(1.5);
    EXPECT_EQ(obj("hidBox2").transform().position().x, -2.5f);
}

}  // namespace
