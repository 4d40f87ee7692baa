/*
 * Presses the gems of the Level2 panel by tapping them and checks how the entry is matched against
 * the code green, red, violet, blue. Each press is compared as it comes: a right one is stored, a
 * wrong one empties the entry, and the last right one logs "Done" and turns the cog. Tests wait
 * between presses because a gem has to travel in and out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "levelzero/GemPuzzleScr.h"
#include "tests/levelzero/LevelZeroScene.h"

namespace {

class GemPanel : public LevelZeroScene {
protected:
    GemPanel() { open("Level2"); }
    GemPuzzleScr& panel() { return *obj("GemPanel").get<GemPuzzleScr>(); }
    void press(std::initializer_list<const char*> gems) {
        for (const char* gem : gems) {
            tap("GemPanel/" + std::string(gem));
            world.advance(0.3);  // in and out again
        }
    }
    long done() {
        const auto& lines = world.log().lines();
        return std::count_if(lines.begin(), lines.end(), [](const Log::Line& l) { return l.text == "Done"; });
    }
    float cogZ() { return obj("GemPanel/CogHolder").transform().eulerAngles().z; }
};

TEST_F(GemPanel, ThePressGoesInSoundsAndComesBack) {
    Object& gem = obj("GemPanel/gemYellow");
    tap(gem);
    EXPECT_TRUE(obj("GemPanel/Buttons").get<AudioSource>()->isPlaying());
    // The depth is sampled every frame, as the gem has only 0.026 units to go and is back at rest
    // before the loop ends.
    float deepest = gem.transform().position().x;
    for (int i = 0; i < 20; ++i) {
        world.step();
        deepest = std::max(deepest, gem.transform().position().x);
    }
    EXPECT_EQ(deepest, -2.574f);
    EXPECT_EQ(gem.transform().position().x, -2.6f);
}

TEST_F(GemPanel, TheRightOrderTurnsTheCogOnTheLastPress) {
    press({"gemGreen", "gemRed", "gemViolet"});
    EXPECT_EQ(done(), 0);
    tap("GemPanel/gemBlue");
    EXPECT_EQ(done(), 1);
    world.advance(2.1);
    EXPECT_NEAR(cogZ(), 270, 1e-3);
    press({"gemYellow", "gemGreen"});  // beyond the code: pressed and sounded, nothing entered
    EXPECT_EQ(panel().inputCode, panel().code);
    // The counter goes on past the code, four presses and two more, while the stored entry stays
    // as it was.
    EXPECT_EQ(panel().bcnt, 6);
    EXPECT_EQ(done(), 1);
}

TEST_F(GemPanel, AWrongPressClearsTheWholeEntryAndTheNextIsTakenAsTheFirst) {
    const struct {
        std::initializer_list<const char*> presses;
        const char* why;
    } cases[] = {
        {{"gemGreen", "gemBlue"}, "wrong second"},
        {{"gemGreen", "gemRed", "gemRed"}, "wrong third"},
        {{"gemYellow"}, "wrong first"},
    };
    // The cases share one panel, so each also relies on the reset before it. Green, red, red
    // counts 1, 2 and then 0: the wrong press itself is not kept. The cleared entry still has four
    // places, all empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        press(c.presses);
        EXPECT_EQ(panel().bcnt, 0);
        EXPECT_EQ(panel().inputCode, std::vector<std::string>(4));
    }
    press({"gemGreen", "gemRed", "gemViolet", "gemBlue"});
    EXPECT_EQ(done(), 1);
}

TEST_F(GemPanel, WhileTheStateIsNotZeroPressesAreIgnored) {
    panel().ButState = 1;
    Object& gem = obj("GemPanel/gemGreen");
    tap(gem);
    // Looked at early, while a press would still be in motion; after 0.3 s the gem would be back
    // at -2.6 either way.
    world.advance(0.05);
    EXPECT_EQ(gem.transform().position().x, -2.6f);
    EXPECT_EQ(panel().bcnt, 0);
    EXPECT_FALSE(obj("GemPanel/Buttons").get<AudioSource>()->isPlaying());
}

TEST_F(GemPanel, AnEntryListShorterThanTheCodeTakesNoPressBeyondIt) {
    panel().inputCode.resize(2);
    press({"gemGreen", "gemRed", "gemViolet", "gemBlue"});
    EXPECT_EQ(panel().inputCode, (std::vector<std::string>{"gemGreen", "gemRed"}));
    // The two stored gems can't equal the four of the code, so the puzzle stays unsolved even with
    // the right presses.
    EXPECT_EQ(done(), 0);
}

TEST_F(GemPanel, TheStandAloneSoundSwitchPausesAndResumes) {
    tap("SoundSwitch/Lever");
    EXPECT_TRUE(world.audio().paused());
    world.advance(2.5);
    tap("SoundSwitch/Lever");
    EXPECT_FALSE(world.audio().paused());
}

}  // namespace
