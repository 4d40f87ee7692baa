/*
 * Plays the shield gate of Level1 with two simulated fingers. Holding both sliders at their ends
 * runs a count that lights the lamps, logs the seconds and finally drops the shield; letting go of
 * one breaks it off. The helpers aim at a slider's place on the screen, so the camera must have
 * settled on the right side before they are used. Timing is checked through world time and the
 * log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "camera/ZellOrbitCam.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/BoxCollider.h"
#include "engine/Input.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "levelzero/Gate.h"
#include "levelzero/Level0Controller.h"
#include "tests/levelzero/LevelZeroScene.h"

namespace {

class ShieldGate : public LevelZeroScene {
protected:
    ShieldGate() {
        open("Level1");
        // The gate is worked from the right side, where a finger's sideways move runs along the sliders.
        Camera::main(world)->object().get<ZellOrbitCam>()->focusOnSide(&obj("focusRight"), 3, -90, 10);
        // Gives the camera time to arrive; screen points worked out while it still moves would
        // miss the sliders a few frames later.
        world.advance(3);
    }
    Gate& gate() { return *obj("Gate").get<Gate>(); }
    float z(const char* slider) { return obj(slider).transform().position().z; }
    std::string lamps() {
        std::string s;
        // The lamp objects are numbered from 1 but the counts from 0, so "100" means that
        // Gate/lamp1 is lit, the lamp of count 0.
        for (int i = 1; i <= 3; ++i)
            s += obj("Gate/lamp" + std::to_string(i)).get<MeshRenderer>()->sharedMaterial()->name == "gateLampOn" ? '1'
                                                                                                              : '0';
        return s;
    }
    long count(const std::string& line) {
        const auto& lines = world.log().lines();
        return std::count_if(lines.begin(), lines.end(), [&](const Log::Line& l) { return l.text == line; });
    }
    // Finger `id` goes down on the slider and moves `dx` pixels over `steps` frames, staying down.
    void pull(int id, const char* slider, float dx, int steps = 20) {
        // Worked out once, before the slider moves; the later positions are offsets from this
        // first point, not from where the slider has got to.
        Vec2 at = screenPointOf(obj(slider));
        world.input().injectTouch(id, TouchPhase::Began, at);
        world.step();
        for (int i = 1; i <= steps; ++i) {
            world.input().injectTouch(id, TouchPhase::Moved, at + Vec2{dx * float(i) / float(steps), 0});
            world.step();
        }
    }
    void lift(int id) {
        const Touch* t = nullptr;
        for (int i = 0; i < world.input().touchCount(); ++i)
            if (world.input().touch(i).fingerId == id) t = &world.input().touch(i);
        // A failed assertion leaves only this helper, not the test that called it; here it also
        // keeps the null pointer from being read.
        ASSERT_NE(t, nullptr);
        world.input().injectTouch(id, TouchPhase::Ended, t->position);
        world.step();
    }
    void holdBothAtTheirEnds() {
        // Finger 0 stays down while finger 1 pulls, so both sliders are held when this returns.
        // Tests can then lift either one by its number.
        pull(0, "rearGateButL", -60);
        pull(1, "rearGateButR", 60);
        ASSERT_LT(z("rearGateButL"), -1.9f);
        ASSERT_GT(z("rearGateButR"), 1.9f);
    }
};

TEST_F(ShieldGate, BothSlidersHeldAtTheirEndsForFourSecondsDropTheShield) {
    holdBothAtTheirEnds();
    EXPECT_EQ(z("rearGateButL"), -2);  // clamped at the end
    EXPECT_TRUE(gate().timerOn);
    // A fresh count waits a second before its first lamp, then lights one a second: 100, 110 and
    // 111 after one, two and three seconds, and Complete on the fourth. The extra 0.02 s puts the
    // checks just past each change.
    world.advance(1.02);
    EXPECT_EQ(lamps(), "100");
    world.advance(1);
    EXPECT_EQ(lamps(), "110");
    world.advance(1);
    EXPECT_EQ(lamps(), "111");
    EXPECT_FALSE(world.log().contains("Complete"));
    world.advance(1);
    for (const char* line : {"0 second", "1 second", "2 second", "3 second", "Complete"}) EXPECT_EQ(count(line), 1) << line;
    EXPECT_EQ(lamps(), "000");
    EXPECT_TRUE(gate().actionDone);
    EXPECT_FALSE(obj("PowerShield").activeSelf());
    EXPECT_FALSE(obj("enShieldAudio").get<AudioSource>()->isPlaying());
    EXPECT_TRUE(obj("key").get<BoxCollider>()->enabled());

    lift(0);
    lift(1);
    world.advance(1);
    Camera::main(world)->object().get<ZellOrbitCam>()->focusOnSide(&obj("focusRight"), 3, -90, 10);
    world.advance(3);
    tap("key");  // the key is the box's item now
    EXPECT_EQ(obj("Box").get<Level0Controller>()->inventory[0], "key");

    holdBothAtTheirEnds();  // the ended count does not run again
    // Longer than the four seconds of a whole run, so a second run would have logged its lines
    // again by now.
    world.advance(5);
    EXPECT_EQ(count("Complete"), 1);
    EXPECT_EQ(count("0 second"), 1);
}

TEST_F(ShieldGate, LeavingAnEndStopsTheCountAndARestartGoesOnAtOnce) {
    holdBothAtTheirEnds();
    world.advance(2.1);
    EXPECT_EQ(lamps(), "110");
    lift(1);  // the right slider springs back off its end
    EXPECT_TRUE(gate().timerOn);
    // The count does not stop in the frame of the release but once the slider has moved off its
    // end.
    world.advance(0.15);
    EXPECT_FALSE(gate().timerOn);
    EXPECT_EQ(gate().timerA, 0);
    EXPECT_EQ(lamps(), "000");
    world.advance(0.35);
    EXPECT_NEAR(z("rearGateButR"), 2 - 0.5f - 2.0f / 64, 0.03f);  // one unit a second

    // Finger 0 has held the left slider all along, so bringing back the right one is enough to
    // restart.
    pull(1, "rearGateButR", 60);
    ASSERT_TRUE(gate().timerOn);
    EXPECT_EQ(lamps(), "100");  // the interrupted wait is dropped: lamp 0 and count 0 at once
    EXPECT_EQ(count("0 second"), 2);
    // The inner search finds the first "0 second" and the outer one the next, which belongs to the
    // restart. With the first wait gone, the end comes three seconds after that line: not yet at
    // 2.95, done by 3.05.
    double restart = world.log().lines()[world.log().findFrom(world.log().findFrom(0, "0 second") + 1, "0 second")].time;
    world.advance(restart + 2.95 - world.time());
    EXPECT_FALSE(gate().actionDone);
    world.advance(0.1);
    EXPECT_TRUE(gate().actionDone);
}

TEST_F(ShieldGate, ASliderLetGoBeforeItsEndSpringsBackToItsStart) {
    pull(0, "rearGateButL", -15);
    float pulled = z("rearGateButL");
    EXPECT_LT(pulled, -1.3f);
    lift(0);
    world.advance(0.1);
    EXPECT_NEAR(z("rearGateButL"), pulled + 0.1f + 1.0f / 64, 0.02f);
    // Less than 0.8 units are left at one unit a second, so the slider arrives within this second
    // and must stop exactly on its start.
    world.advance(1);
    EXPECT_EQ(z("rearGateButL"), -1.2f);
}

TEST_F(ShieldGate, TheMouseDoesNotMoveTheSliders) {
    Vec2 at = screenPointOf(obj("rearGateButR"));
    pointerAt(at);
    press();
    // Sixty pixels in all, as much as the pull that takes this slider to its end by touch.
    for (int i = 1; i <= 20; ++i) pointerAt(at + Vec2{3.0f * i, 0});
    release();
    EXPECT_EQ(z("rearGateButR"), 1.2f);
}

TEST_F(ShieldGate, AnimEndedDropsTheShieldOnlyWhenBothSlidersReportThree) {
    gate().leftBstate = 3;
    gate().AnimEnded(true);
    EXPECT_TRUE(obj("PowerShield").activeSelf());
    gate().rightBstate = 3;
    gate().AnimEnded(true);
    EXPECT_FALSE(obj("PowerShield").activeSelf());
    // This way of dropping the shield does not mark the timed action as done.
    EXPECT_FALSE(gate().actionDone);
}

TEST_F(ShieldGate, ShortLampListsAreNotReadPast) {
    gate().lamps.resize(1);
    gate().powerMats.resize(1);
    holdBothAtTheirEnds();
    // With one lamp and one material left, the count must still run its full four seconds.
    world.advance(4.1);
    EXPECT_TRUE(gate().actionDone);
}

}  // namespace
