/*
 * Plays through the seventh box's puzzle in a running scene and checks what the level, its
 * colliders, the camera and the log show after chosen amounts of world time. The fixture opens the
 * box, and its helpers either write a combination straight into the level or turn a drum with
 * pointer input. Time is the main tool: a combination has to be held for 2.5 s before it counts,
 * so checks sit just before and just after that moment. A confirmed stage starts a camera cut and
 * a lift, which have to run out before the next stage is tried.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boxes/stage34/box07/CheckCollider.h"
#include "boxes/stage34/box07/Level_egy_b1.h"
#include "camera/ZellOrbitCam.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MeshCollider.h"
#include "tests/boxshell/BoxScene.h"

namespace {

using Comb = std::vector<std::string>;
// The position in a combination is the bar's index, so order matters: the third holds the same
// three symbols as the first, each on a different bar.
const Comb firstComb = {"eye", "ankh", "sun"};
const Comb secondComb = {"scarab", "feather", "lotus"};
const Comb thirdComb = {"sun", "eye", "ankh"};

// GoogleTest builds a new fixture for each test, so a test starts with the box freshly opened and
// may leave its stages, drums and camera in any state.
class Box07 : public BoxScene {
protected:
    Box07() {
        open(7);
        world.step();  // the box wakes in the overlay's start; its own start follows
    }
    Level_egy_b1& level() { return *obj("b7").get<Level_egy_b1>(); }
    float height(const std::string& path) { return obj(path).transform().position().y; }
    bool logged(const std::string& line) { return world.log().contains(line); }
    // Calls the level directly instead of tapping, so it works even where the point's collider is
    // off. The three seconds let the camera move finish before colliders are read.
    void focus(const std::string& path) {
        level().FocusOnElement(&obj(path));
        world.advance(3);
    }
    // One frame is enough here: the level switches its colliders on the first step that finds the
    // camera without a focus.
    void unfocus() {
        camera().unFocusCamera();
        world.step();
    }
    // Holds `comb` in the bars until the stage is confirmed and its cut and lift are over.
    void solve(const Comb& comb) {
        level().currentComb = comb;
        // 2.6 s is just past the 2.5 s hold. The bars are then set to "null", their empty reading,
        // and the further 3 s outlast the cut, so the next stage can start at once.
        world.advance(2.6);
        level().currentComb = {"null", "null", "null"};
        world.advance(3);
    }
    // Presses the drum, moves the pointer `by` pixels from its centre and lets go.
    void turnDrum(const std::string& path, Vec2 by) {
        // The centre is taken once, before the drum turns. The pointer arrives there a frame
        // before the button goes down, so the press lands on the drum. The four moves lie on one
        // straight line from the centre, for instance 25, 50, 75 and 100 pixels out, so they all
        // point at the same angle.
        Vec2 from = screenPointOf(obj(path));
        world.input().injectMouseMove(from);
        world.step();
        world.input().injectMouseButton(0, true);
        world.step();
        for (int i = 1; i <= 4; ++i) {
            world.input().injectMouseMove(from + by * (float(i) / 4));
            world.step();
        }
        world.input().injectMouseButton(0, false);
        world.step();
    }
    // Gives an offset of 100 pixels in the given direction, measured from the positive x axis
    // towards positive y: 60 becomes about (50, 87) and 180 about (-100, 0).
    static Vec2 towards(float degrees) {
        float a = degrees * 3.14159265f / 180;
        return {100 * std::cos(a), 100 * std::sin(a)};
    }
};

TEST_F(Box07, StartsOnTheFirstStage) {
    EXPECT_EQ(hint(), 68);
    EXPECT_EQ(level().currentPuzzleComb, (std::vector<bool>{true, false, false}));
    // The bars read the symbols the drums face at rest.
    EXPECT_EQ(level().currentComb, (Comb{"ankh", "sun", "feather"}));
}

TEST_F(Box07, TheOpenedCaseAnswersFromEveryViewAfterTheDrums) {
    solve(firstComb);
    solve(secondComb);
    solve(thirdComb);
    ASSERT_TRUE(level().upperCaseOpened);
    // The drums' focus leaves the view level with the case walls; the player may then tilt it
    // up to looking straight down past the lifted lid.
    for (int tilts : {0, 4, 9}) {
        SCOPED_TRACE(tilts * 10);
        doubleTap(obj("b7/focus_comb"));
        world.advance(3);
        ASSERT_EQ(camera().CurrentFocus, "focus_comb");
        camera().unFocusCamera();
        world.advance(3);
        // Each pass goes through the drums' focus again, which levels the view, so tilts do not
        // add up between passes: the three passes look from 0, 40 and 90 degrees.
        for (int i = 0; i < tilts; ++i) {
            drag({1100, 150}, {1100, 100});  // 10 degrees down onto the box
            world.advance(1);
        }
        doubleTap(obj("b7/focus_upper"));
        world.advance(3);
        EXPECT_EQ(camera().CurrentFocus, "focus_upper");
        camera().unFocusCamera();
        world.advance(3);
    }
}

// Real names stand beside near misses: one character too many, a number outside the table, a
// lower-case letter, a missing digit. A comparison by prefix or without regard to case would let
// one of them move the camera.
TEST_F(Box07, FocusTableNamesAreComparedWhole) {
    const struct {
        const char* name;
        bool moves;
        bool cut;
    } cases[] = {
        {"focus_comb", true, false}, {"focus_hint1", true, false}, {"focus_hint2", true, false},
        {"focus_hint3", true, false}, {"focus_upper", true, false}, {"C1", true, true},
        {"C3", true, true},          {"focus_comb2", false, false}, {"C4", false, false},
        {"c1", false, false},        {"focus_hint", false, false},
    };
    Object& point = obj("b7/focus_hint2");
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        // The state is put back before each row. The rows after C3 expect no block, so a block
        // left over from that cut would fail them.
        camera().unFocusCamera();
        camera().CutSceneTape();
        camera().SetMinZoom(3);
        expectFocusSteps(point, c.name, c.moves, [&](Object* p) { level().FocusOnElement(p); },
                         [&] { return level().CurrentFocus; });
        EXPECT_EQ(blocked(), c.cut);
    }
}

TEST_F(Box07, TheDrumsAreWorkedOnlyInTheCombFocus) {
    const char* drums[] = {"b7/Drums/Drum1", "b7/Drums/Drum2", "b7/Drums/Drum3"};
    world.step();
    for (const char* d : drums) EXPECT_FALSE(colliderOn(d)) << d;
    EXPECT_TRUE(colliderOn("b7/focus_comb"));
    EXPECT_TRUE(colliderOn("b7/focus_hint1"));
    EXPECT_FALSE(colliderOn("b7/focus_hint2"));
    focus("b7/focus_comb");
    for (const char* d : drums) EXPECT_TRUE(colliderOn(d)) << d;
    EXPECT_FALSE(colliderOn("b7/focus_comb"));
    // Another focus leaves them as they were.
    focus("b7/focus_hint1");
    // Going straight from one focus to another does not switch the drums off; that happens in a
    // frame without any focus, as the lines after unfocus show.
    for (const char* d : drums) EXPECT_TRUE(colliderOn(d)) << d;
    unfocus();
    for (const char* d : drums) EXPECT_FALSE(colliderOn(d)) << d;
    EXPECT_TRUE(colliderOn("b7/focus_comb"));
    // The clue point of the active stage comes back on.
    EXPECT_TRUE(colliderOn("b7/focus_hint1"));
}

TEST_F(Box07, CluePointsStayOnOnceTheirStageHasCome) {
    solve(firstComb);
    world.step();
    EXPECT_TRUE(colliderOn("b7/focus_hint1"));
    EXPECT_TRUE(colliderOn("b7/focus_hint2"));
    EXPECT_FALSE(colliderOn("b7/focus_hint3"));
    solve(secondComb);
    world.step();
    EXPECT_TRUE(colliderOn("b7/focus_hint1"));
    EXPECT_TRUE(colliderOn("b7/focus_hint3"));
}

// Two conditions guard the item inside the upper case. Its focus point comes on after the third
// stage, and the item's own collider comes on only when that point is focused.
TEST_F(Box07, TheUpperCaseIsUntouchedUntilTheThirdStage) {
    Object& item = obj("b7/UpperCase/RA_Item");
    for (int stage = 0; stage < 2; ++stage) {
        // Focusing and unfocusing makes the level switch its colliders in both directions before
        // the check, so a point wrongly brought back by the unfocused state would be seen.
        focus("b7/focus_comb");
        unfocus();
        EXPECT_FALSE(colliderOn("b7/focus_upper"));
        EXPECT_FALSE(item.get<BoxCollider>()->enabled());
        solve(stage == 0 ? firstComb : secondComb);
    }
    solve(thirdComb);
    EXPECT_TRUE(level().upperCaseOpened);
    world.step();
    EXPECT_TRUE(colliderOn("b7/focus_upper"));
    EXPECT_FALSE(item.get<BoxCollider>()->enabled());
    focus("b7/focus_upper");
    EXPECT_TRUE(item.get<BoxCollider>()->enabled());
}

TEST_F(Box07, EachStageHeldLiftsItsSector) {
    // One row per stage, in playing order, because a combination counts only in its own stage. The
    // lifted height is an absolute position, not a distance. The last row clears all the flags and
    // keeps hint 70.
    const struct {
        const Comb* comb;
        const char* log;
        const char* cut;
        const char* sector;
        float liftedTo;
        std::vector<bool> flagsAfter;
        int hintAfter;
    } stages[] = {
        {&firstComb, "comb0_OK", "C1", "b7/sector1", 1.8f, {false, true, false}, 69},
        {&secondComb, "comb1_OK", "C2", "b7/sector2", 2.0f, {false, false, true}, 70},
        {&thirdComb, "comb2_OK", "C3", "b7/sector3", 2.5f, {false, false, false}, 70},
    };
    for (const auto& s : stages) {
        SCOPED_TRACE(s.log);
        float rest = height(s.sector);
        level().currentComb = *s.comb;
        // 2.4 s and then 0.2 s bracket the 2.5 s hold: the timer is still running at the first
        // check and has confirmed the stage by the second.
        world.advance(2.4);
        EXPECT_FALSE(logged(s.log));
        EXPECT_TRUE(level().checkingComb);
        world.advance(0.2);
        EXPECT_TRUE(logged(s.log));
        EXPECT_EQ(camera().CurrentFocus, s.cut);
        EXPECT_FALSE(level().checkingComb);
        EXPECT_EQ(level().currentPuzzleComb, s.flagsAfter);
        // The lift starts a second into the cut and takes 0.8 s.
        world.advance(0.7);
        // The stage was confirmed at 2.5 s, so the cut is about 0.8 s old here and the lift has
        // not begun. After 1.2 s more it is 2.0 s old, past the lift's end at 1.8 s, and after a
        // last 0.8 s the cut itself is over.
        EXPECT_FLOAT_EQ(height(s.sector), rest);
        world.advance(1.2);
        EXPECT_FLOAT_EQ(height(s.sector), s.liftedTo);
        EXPECT_EQ(hint(), s.hintAfter);
        world.advance(0.8);
        EXPECT_EQ(camera().CurrentFocus, "");
    }
    EXPECT_TRUE(level().upperCaseOpened);
    // After the last stage the combinations mean nothing.
    level().currentComb = thirdComb;
    world.advance(3);
    EXPECT_FALSE(level().checkingComb);
}

TEST_F(Box07, OnlyAMatchStillHeldWhenTheTimerEndsCounts) {
    // Broken before the end: nothing.
    level().currentComb = firstComb;
    // The break does not stop the timer. It runs on to 2.5 s, finds "null" in the last bar and
    // confirms nothing.
    world.advance(1.5);
    level().currentComb[2] = "null";
    world.advance(2);
    EXPECT_FALSE(logged("comb0_OK"));
    EXPECT_EQ(level().currentPuzzleComb, (std::vector<bool>{true, false, false}));
    // Broken and made again: the first timer confirms it, 2.5 s after the first match.
    level().currentComb = firstComb;
    world.advance(1.5);
    level().currentComb[2] = "null";
    // The level needs a frame in which it sees the broken combination; without this step the two
    // assignments would cancel out unseen.
    world.step();
    level().currentComb = firstComb;
    // About 2.4 s have passed since the first match, and the next 0.2 s cross 2.5 s. A timer
    // restarted by the second match would not end until about 4.0 s.
    world.advance(0.9);
    EXPECT_FALSE(logged("comb0_OK"));
    world.advance(0.2);
    EXPECT_TRUE(logged("comb0_OK"));
    // Another stage's combination does not count.
    level().currentComb = thirdComb;
    world.advance(3);
    EXPECT_FALSE(logged("comb2_OK"));
}

TEST_F(Box07, TheCombinationMustMatchWhole) {
    // Too short, too long, wrong case, and the right symbols with the outer two swapped. Each is
    // held for 3 s, longer than the timer, so a loose comparison would have had time to confirm.
    const Comb cases[] = {
        {"eye", "ankh"}, {"eye", "ankh", "sun", "sun"}, {"Eye", "ankh", "sun"}, {"sun", "ankh", "eye"},
    };
    for (const Comb& c : cases) {
        level().currentComb = c;
        world.advance(3);
    }
    EXPECT_FALSE(logged("comb0_OK"));
}

TEST_F(Box07, ADrumFacesThePointerAndItsBarReadsTheSymbol) {
    focus("b7/focus_comb");
    // The symbols lie 60 degrees apart, so 30 falls between "ankh" and "eye" and the bar reads
    // "null". The angles jump about on purpose of the check: a drum that added the drag to its old
    // angle would miss the later rows.
    const struct {
        float angle;
        const char* symbol;
    } cases[] = {{60, "eye"}, {-120, "sun"}, {180, "feather"}, {30, "null"}, {120, "scarab"}, {0, "ankh"}};
    for (auto c : cases) {
        SCOPED_TRACE(c.angle);
        turnDrum("b7/Drums/Drum1", towards(c.angle));
        world.step();
        // Absolute: the drum takes the pointer's angle, whatever it stood at before.
        float yaw = obj("b7/Drums/Drum1").transform().eulerAngles().y;
        // The remainder removes whole turns, so a yaw reported as 240 agrees with -120: the
        // difference of 360 becomes 0.
        EXPECT_NEAR(std::remainder(yaw - c.angle, 360.0f), 0, 0.5f);
        EXPECT_EQ(level().currentComb[0], c.symbol);
    }
    // The second bar still reads its symbol from the start, so turning the first drum changes no
    // other entry.
    EXPECT_EQ(level().currentComb[1], "sun");
}

TEST_F(Box07, BarsHoldTheLastSymbolEventAndIgnoreOtherTags) {
    // The handlers are called by hand so that enter and exit come in an exact order, including two
    // symbols inside one bar, whatever the drums' real poses. Bar2 writes index 1 of the
    // combination.
    auto& bar = *obj("b7/Bars/Bar2").get<CheckCollider>();
    Collider& eye = *obj("b7/Drums/Drum1/eye").get<BoxCollider>();
    Collider& lotus = *obj("b7/Drums/Drum1/lotus").get<BoxCollider>();
    Collider& body = *obj("b7/Body").get<BoxCollider>();
    bar.onTriggerEnter(eye);
    bar.onTriggerEnter(lotus);
    EXPECT_EQ(level().currentComb[1], "lotus");
    // The first symbol leaving empties the bar although the second is still inside.
    bar.onTriggerExit(eye);
    EXPECT_EQ(level().currentComb[1], "null");
    bar.onTriggerEnter(body);
    bar.onTriggerExit(body);
    EXPECT_EQ(level().currentComb[1], "null");
    bar.onTriggerEnter(eye);
    EXPECT_EQ(level().currentComb[1], "eye");
}

TEST_F(Box07, ABarOutsideTheListIsDropped) {
    const Comb before = level().currentComb;
    // Valid indexes are 0 to 2. The values just outside both ends and one farther off must leave
    // the list as it was, since writing there would go past the vector.
    for (int bar : {-1, 3, 7}) level().SymbolComb("eye", bar);
    EXPECT_EQ(level().currentComb, before);
}

TEST_F(Box07, ShortStageFlagsFromTheSceneCountAsOff) {
    // The object is created inactive so that the flags can be set before the level starts.
    // Activation then finds a list of one flag and extends it to three, with the added ones off.
    Object* root = world.create("b7_short", nullptr, false);
    // The component is added by name and the cast is unchecked, so the string and the type have to
    // agree.
    auto* short_level = static_cast<Level_egy_b1*>(root->add("Level_egy_b1"));
    short_level->currentPuzzleComb = {true};
    short_level->currentComb = {"null", "null", "null"};
    root->setActive(true);
    world.advance(0.5);
    EXPECT_EQ(short_level->currentPuzzleComb, (std::vector<bool>{true, false, false}));
}

TEST_F(Box07, ColliderHelpersFallBackToTheMeshCollider) {
    Object* part = world.create("b7_mesh_part");
    auto* mesh = static_cast<MeshCollider*>(part->add("MeshCollider"));
    level().DisableBoxCollider(part);
    EXPECT_FALSE(mesh->enabled());
    level().EnableBoxCollider(part);
    EXPECT_TRUE(mesh->enabled());
    // A box collider, where there is one, is the one switched.
    auto* box = static_cast<BoxCollider*>(part->add("BoxCollider"));
    // The mesh collider was left on just above, so finding it still on after this call shows that
    // the box collider alone was switched.
    level().DisableBoxCollider(part);
    EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(mesh->enabled());
}

}  // namespace
