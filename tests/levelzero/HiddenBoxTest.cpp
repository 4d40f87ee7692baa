/*
 * Works the hidden box of Level1 with the mouse pointer: a bolt and a lever that are dragged, and
 * three switches that turn by taps. With power on, bolt up and lever at its end open the first
 * box; the right switch positions open the drawer. Dragged parts follow the pointer only while it
 * is over them, and what happens on release depends on the power and on the other part. Tests set
 * the power directly.
 */
#include <gtest/gtest.h>

#include "camera/ZellOrbitCam.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "levelzero/HiboxL0.h"
#include "levelzero/Level0Controller.h"
#include "tests/levelzero/LevelZeroScene.h"

namespace {

class HiddenBox : public LevelZeroScene {
protected:
    HiddenBox() { open("Level1"); }
    HiboxL0& hidden() { return *obj("hidBox1").get<HiboxL0>(); }
    ZellOrbitCam& camera() { return *Camera::main(world)->object().get<ZellOrbitCam>(); }
    Vec3 at(const char* path) { return obj(path).transform().position(); }
    bool playing(const char* path) { return obj(path).get<AudioSource>()->isPlaying(); }
    // Presses on the part, moves the pointer by `by` over `steps` frames and keeps holding.
    void dragFrom(const char* part, Vec2 by, int steps = 10) {
        Vec2 from = screenPointOf(obj(part));
        pointerAt(from);
        press();
        // Moves in small steps, since a drag stops once the pointer is off the part; 30 pixels in
        // ten steps is 3 a frame, which lets the part keep up.
        for (int i = 1; i <= steps; ++i) pointerAt(from + by * (float(i) / float(steps)));
    }
    void pushBoltUp() {
        dragFrom("Zapor", {0, 30});
        release();
        // 1.66 is the top of the bolt's travel, which starts at 1.3; further pulling leaves it
        // there.
        ASSERT_EQ(at("Zapor").y, 1.66f);
    }
    void turn(const char* name, int times) {
        for (int i = 0; i < times; ++i) {
            tap(name);
            // Longer than one turn, so the next tap finds the switch at rest.
            world.advance(0.35);
        }
    }
};

TEST_F(HiddenBox, ABoltPushedFullyUpStaysAndOneLeftLowerSlidesBack) {
    dragFrom("Zapor", {0, 5}, 5);
    float y = at("Zapor").y;
    EXPECT_GT(y, 1.35f);
    EXPECT_LT(y, 1.66f);
    release();
    world.advance(0.5);
    EXPECT_EQ(at("Zapor"), (Vec3{-0.1f, 1.3f, -0.95f}));

    pushBoltUp();
    world.advance(1);
    EXPECT_EQ(at("Zapor").y, 1.66f);
}

TEST_F(HiddenBox, WithoutPowerTheLeverAlwaysSlidesBack) {
    pushBoltUp();
    // The bolt is up already, so the missing power alone is what sends the lever back from its end
    // at 0.52 to its start at 0.3.
    dragFrom("Richag", {30, 0});
    EXPECT_EQ(at("Richag").x, 0.52f);
    release();
    world.advance(0.3);
    EXPECT_EQ(at("Richag").x, 0.3f);
    EXPECT_FALSE(hidden().usedRich);
}

TEST_F(HiddenBox, PoweredTheLeverStaysOnlyWhileTheBoltIsUp) {
    hidden().powered = true;
    dragFrom("Richag", {4, 0}, 4);
    float x = at("Richag").x;
    ASSERT_GT(x, 0.31f);
    ASSERT_LT(x, 0.52f);
    release();
    world.advance(0.3);
    EXPECT_EQ(at("Richag").x, 0.3f);  // the bolt is down

    pushBoltUp();
    // The same four-pixel pull as before, stopping short of the end. With the bolt up the lever
    // stays where it is let go, even partway.
    dragFrom("Richag", {4, 0}, 4);
    x = at("Richag").x;
    release();
    world.advance(0.5);
    EXPECT_EQ(at("Richag").x, x);
}

TEST_F(HiddenBox, PoweredBoltUpAndLeverAtItsEndOpenTheBoxBeforeTheRelease) {
    camera().focusOnSide(&obj("focusFront"), 2, 0, 20);
    world.advance(2);
    hidden().powered = true;
    float startZ = obj("Gear").transform().localEulerAngles().z;
    pushBoltUp();
    dragFrom("Richag", {30, 0});
    EXPECT_TRUE(hidden().usedRich);
    EXPECT_TRUE(hidden().usedZapor);
    EXPECT_TRUE(hidden().h1BoxOpened);
    EXPECT_TRUE(obj("Box").get<Level0Controller>()->questInactive[1]);
    EXPECT_TRUE(playing("Gear"));
    // Checked with the button still down: the box is already sliding toward -0.3, so opening does
    // not wait for the release.
    EXPECT_LT(at("hidBox1").x, 0.2f);
    release();
    world.advance(0.5);
    EXPECT_EQ(at("Zapor").y, 1.66f);
    EXPECT_EQ(at("Richag").x, 0.52f);
    EXPECT_EQ(camera().CurrentFocus, "focusFront");
    world.advance(1.6);  // the gear's full turn back ends in leaving the focus
    EXPECT_EQ(camera().CurrentFocus, "");
    // A whole turn ends at the angle it began with, so the earlier checks of the sound and the
    // focus are what show that the gear ran.
    EXPECT_NEAR(obj("Gear").transform().localEulerAngles().z, startZ, 1e-3);
    EXPECT_EQ(at("hidBox1").x, -0.3f);

    // Locked now: drags move nothing and the gear does not turn again.
    dragFrom("Zapor", {0, -30});
    release();
    EXPECT_EQ(at("Zapor").y, 1.66f);
    world.advance(0.5);
    EXPECT_NEAR(obj("Gear").transform().localEulerAngles().z, startZ, 1e-3);
}

TEST_F(HiddenBox, ADragStopsWhenThePointerLeavesThePart) {
    Vec2 from = screenPointOf(obj("Zapor"));
    pointerAt(from);
    press();
    pointerAt(from + Vec2{200, 0});
    pointerAt(from + Vec2{200, 40});  // upward, but off the bolt
    EXPECT_EQ(at("Zapor").y, 1.3f);
    // Leaving the bolt does not end the press; the flag stays set because the button was not
    // released.
    EXPECT_TRUE(hidden().mdown);
}

TEST_F(HiddenBox, EachTapTurnsASwitchOneStepAndFiveWrapsToOne) {
    // Positions run from 1 to 5, so five taps go 2, 3, 4, 5 and back to 1. One step is a fifth of
    // a circle, which makes position 2 stand at 72 degrees.
    turn("switch2", 5);
    EXPECT_EQ(hidden().swpos, (std::vector<int>{1, 1, 1}));
    EXPECT_NEAR(obj("switch2").transform().localEulerAngles().y, 0, 1e-3);
    tap("switch2");
    EXPECT_TRUE(playing("hidBox1"));
    world.advance(0.35);
    EXPECT_EQ(hidden().swpos[1], 2);
    EXPECT_NEAR(obj("switch2").transform().localEulerAngles().y, 72, 1e-3);
}

TEST_F(HiddenBox, AHeldSwitchTurnsAStepEveryTurnTime) {
    pointerAt(screenPointOf(obj("switch3")));
    press();
    world.advance(0.7);  // two turns done, the third under way
    // The turn under way at the release is finished, not dropped: from 1, two whole turns and this
    // third one reach 4.
    release();
    world.advance(0.5);
    EXPECT_EQ(hidden().swpos[2], 4);
}

TEST_F(HiddenBox, TheRightCombinationOpensTheDrawerAndLocksTheSwitches) {
    turn("switch1", 2);
    turn("switch3", 3);
    EXPECT_EQ(hidden().swpos, (std::vector<int>{3, 1, 4}));
    EXPECT_TRUE(hidden().swQuestComplete);
    EXPECT_TRUE(playing("hidBox2"));
    // One more tap would have made the middle position 2; it stays at 1 because the switches are
    // locked.
    turn("switch2", 1);
    EXPECT_EQ(hidden().swpos[1], 1);

    // The drawer has 1.2 units to go. The 0.35 s waits inside turn() have already used up part of
    // that time, so 1.1 s more is enough.
    world.advance(1.1);  // one unit a second from x -1.3
    EXPECT_EQ(at("hidBox2").x, -2.5f);
    camera().focusOnSide(&obj("focusLeft"), 2, 90, 20);
    world.step();
    EXPECT_EQ(camera().CurrentFocus, "");  // undone at once while the drawer is out
}

TEST_F(HiddenBox, AShortPositionListIsNotReadPast) {
    hidden().swpos.resize(1);
    // The third switch has no place in the shortened list, so its turn is not recorded; the first
    // switch still counts from 1 to 2.
    turn("switch3", 1);
    turn("switch1", 1);
    EXPECT_EQ(hidden().swpos, (std::vector<int>{2}));
    EXPECT_FALSE(hidden().swQuestComplete);
}

}  // namespace
