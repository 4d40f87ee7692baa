/*
 * Runs the orbit camera frame by frame in a loaded scene and checks how it answers touches, mouse,
 * wheel, back key, focus calls, limits, obstacles and lost references. The helpers inject input
 * and then step the world, since the camera handles it during a step. Two kinds of value matter
 * throughout: targets, which jump at once, and current values, which ease toward them over several
 * frames. Checks on current values therefore let time pass first, while checks on targets often
 * follow directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/CameraComponents.h"
#include "camera/ZellOrbitCam.h"
#include "engine/Animation.h"
#include "engine/BoxCollider.h"
#include "engine/EngineComponents.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/PlayScript.h"
#include "engine/Store.h"
#include "engine/World.h"

namespace {

// Stands in for the tutorial on "Tutorials": records the hooks the camera calls.
class TutorialProbe : public Component {
public:
    // Starts non-empty so that a camera clearing it can be noticed.
    std::string CurrentFocus = "focus_button";
    int unfocusTips = 0;
    int invTips = 0;
    void HideUnfocusTip() { ++unfocusTips; }
    void HideInvTip() { ++invTips; }
    // The camera cannot know this local type, so it reaches the field and both methods through the
    // names bound here. Renaming a C++ member is harmless as long as the string stays.
    static void bind(Binder<TutorialProbe>& b) {
        b.field("CurrentFocus", &TutorialProbe::CurrentFocus);
        b.method("HideUnfocusTip", &TutorialProbe::HideUnfocusTip);
        b.method("HideInvTip", &TutorialProbe::HideInvTip);
    }
};

WorldConfig cameraScenes() {
    WorldConfig config;
    // The macro has to expand to a string literal: it is joined with the path at compile time,
    // which makes the scenes load whatever the working directory is.
    config.dataDir = BOXWORK_SOURCE_DIR "/tests/data/camera";
    return config;
}

struct OrbitCameraTest : ::testing::Test {
    World world{cameraScenes()};
    ZellOrbitCam* cam = nullptr;
    // Kept between drags, so that a second drag starts where the first one ended and adds no jump
    // of its own.
    Vec2 finger{400, 300};

    // Types are registered here, before SetUp opens the scene that uses them.
    OrbitCameraTest() {
        registerEngineComponents();
        registerCameraComponents();
        registry().add<TutorialProbe>("TutorialProbe");
    }
    // Opening the scene happens here and not in the constructor, because the ASSERT macros return
    // from the function and cannot be used in a constructor. The step means every test begins
    // after the scene's first frame.
    void SetUp() override {
        ASSERT_TRUE(world.openScene("CameraTest"));
        world.step();
        cam = world.find("Main Camera")->get<ZellOrbitCam>();
        ASSERT_NE(cam, nullptr);
    }

    Input& input() { return world.input(); }
    // Must also find inactive objects: the tests look up UnfocusButton and UIHolder while these
    // are switched off.
    Object* object(const char* name) { return world.findAny(name); }
    bool blocker() { return object("BLOCKER")->get<BoxCollider>()->enabled(); }
    bool playing(const char* bar, const char* clip) { return object(bar)->get<Animation>()->isPlaying(clip); }
    // Counts lines whose whole text matches. A search for "1" therefore skips longer lines that
    // merely contain that digit.
    long logged(const std::string& text) {
        long n = 0;
        for (const auto& line : world.log().lines()) n += line.text == text;
        return n;
    }
    // Runs frames + 1 steps, as the Began frame comes before the moves and has no movement. The
    // finger stays down at the end; call liftFinger before switching to the mouse.
    void fingerDrag(int frames, Vec2 step) {
        input().injectTouch(0, TouchPhase::Began, finger);
        world.step();
        for (int i = 0; i < frames; ++i) {
            finger += step;
            input().injectTouch(0, TouchPhase::Moved, finger);
            world.step();
        }
    }
    void liftFinger() {
        input().injectTouch(0, TouchPhase::Ended, finger);
        world.step();
        // A further frame after the one that carried the Ended touch, so whatever comes next
        // starts apart from it.
        world.step();
    }
    void mouseDrag(int frames, Vec2 step) {
        Vec2 p{200, 200};
        // Moves to the start point before the button goes down; otherwise the jump to (200, 200)
        // could count as part of the drag.
        input().injectMouseMove(p);
        world.step();
        input().injectMouseButton(0, true);
        world.step();
        for (int i = 0; i < frames; ++i) {
            p += step;
            input().injectMouseMove(p);
            world.step();
        }
        input().injectMouseButton(0, false);
        world.step();
    }
    void wheel(float amount) {
        input().injectWheel(amount);
        world.step();
    }
    // Press and release get a frame each, so calling this again produces a new key press instead
    // of one long hold.
    void pressBack() {
        input().injectKey("escape", true);
        world.step();
        input().injectKey("escape", false);
        world.step();
    }
};

void expectNear(Vec3 a, Vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(OrbitCameraTest, OneFingerTurnsByTheSensitivityAndLogsTheTouchCount) {
    fingerDrag(3, {10, 0});
    EXPECT_FLOAT_EQ(cam->itsTargetRotationLeftRight, 60);  // 10 px x 2 per frame
    EXPECT_EQ(logged("1"), 4);                              // every frame the finger is down
    // 5 pixels times the sensitivity of 2 take 10 off the pitch target. With the Y axis inverted,
    // the same movement adds the 10 back and ends at 0.
    fingerDrag(1, {0, 5});
    EXPECT_FLOAT_EQ(cam->itsTargetRotationUpDown, -10);
    cam->itsInput.itsInvertYAxis = true;
    fingerDrag(1, {0, 5});
    EXPECT_FLOAT_EQ(cam->itsTargetRotationUpDown, 0);
}

TEST_F(OrbitCameraTest, MouseDragTurnsWithoutTheTouchBranch) {
    // The same 10 pixels per frame that turn the camera by 20 degrees with a finger turn it by 2
    // with the mouse, since they amount to an axis value of 1.0.
    mouseDrag(3, {10, 0});
    EXPECT_FLOAT_EQ(cam->itsTargetRotationLeftRight, 6);  // axis 1.0 x 2 per frame
    EXPECT_EQ(logged("1"), 0);
}

TEST_F(OrbitCameraTest, WheelZoomsWithinTheLimits) {
    // The cases build on each other: 5 - 2 = 3, then 3 + 4 = 7, then 7 + 20 = 27 cut to 10, then
    // 10 - 40 = -30 raised to 1. Changing their order changes the expected numbers.
    struct Case { float wheel; float zoom; };
    // Start 5, limits 1..10, 2 per wheel unit.
    for (Case c : {Case{1, 3}, Case{-2, 7}, Case{-10, 10}, Case{20, 1}}) {
        wheel(c.wheel);
        EXPECT_FLOAT_EQ(cam->itsTargetZoom, c.zoom) << "wheel " << c.wheel;
    }
}

TEST_F(OrbitCameraTest, InventoryDragTurnsNothingButTheWheelStillZooms) {
    cam->ItemDrag = true;
    fingerDrag(3, {10, 10});
    // The finger has to be up first, or the mouse drag would be mixed with a touch that is still
    // active.
    liftFinger();
    mouseDrag(3, {10, 10});
    EXPECT_FLOAT_EQ(cam->itsTargetRotationLeftRight, 0);
    EXPECT_FLOAT_EQ(cam->itsTargetRotationUpDown, 0);
    wheel(1);
    EXPECT_FLOAT_EQ(cam->itsTargetZoom, 3);
}

TEST_F(OrbitCameraTest, InputOffOrOtherPreferenceReadsNothing) {
    cam->InputPref = 2;
    fingerDrag(2, {10, 0});
    liftFinger();
    // Back to the preference that reads input, so that in the second half the enable flag alone
    // holds the mouse and wheel off.
    cam->InputPref = 1;
    cam->itsInput.itsEnable = false;
    mouseDrag(2, {10, 0});
    wheel(1);
    EXPECT_FLOAT_EQ(cam->itsTargetRotationLeftRight, 0);
    EXPECT_FLOAT_EQ(cam->itsTargetZoom, 5);
}

TEST_F(OrbitCameraTest, SideFocusLandsOnTheAskedViewAndStopsInput) {
    Object* point = object("FocusPoint");
    // The focus asks for distance 2, and a minimum above that would raise it.
    cam->SetMinZoom(1);
    cam->focusOnSide(point, 2, 90, 30);
    // Three seconds are enough for the easing to come within a thousandth of the asked distance
    // and angles.
    world.advance(3);
    EXPECT_NEAR(cam->itsCurrentZoom, 2, 1e-3);
    EXPECT_NEAR(cam->itsRotationLeftRight, 90, 1e-3);
    EXPECT_NEAR(cam->itsRotationUpDown, 30, 1e-3);
    // Focusing moves the pivot object itself onto the point, so the camera keeps its root and
    // orbits the new place.
    EXPECT_EQ(object("center")->transform().position(), point->transform().position());
    expectNear(cam->transform().position(), cam->CalculateTargetPosition(), 1e-2f);
    // Looking at the pivot.
    expectNear(cam->transform().forward(),
               (point->transform().position() - cam->transform().position()).normalized(), 1e-2f);
    EXPECT_TRUE(object("UnfocusButton")->activeSelf());
    EXPECT_EQ(cam->CurrentFocus, "FocusPoint");
    fingerDrag(3, {10, 10});
    // Exact comparison: a single frame of accepted input would have moved these targets by whole
    // degrees.
    EXPECT_FLOAT_EQ(cam->itsTargetRotationLeftRight, 90);
    EXPECT_FLOAT_EQ(cam->itsTargetRotationUpDown, 30);
}

TEST_F(OrbitCameraTest, WithoutALowerMinimumAFocusStopsAtThree) {
    pressBack();  // minimum 3 from now on
    // Asks for 1, but the minimum of 3 left by the back key wins over the requested distance.
    cam->focusOnSide(object("FocusPoint"), 1, 0, 10);
    world.advance(3);
    EXPECT_FLOAT_EQ(cam->itsTargetZoom, 3);
    EXPECT_NEAR(cam->itsCurrentZoom, 3, 1e-3);
}

TEST_F(OrbitCameraTest, BackKeyLeavesTheFocusUnlessBlocked) {
    cam->SetMinZoom(1);
    cam->focusOnSide(object("FocusPoint"), 2, 90, 30);
    world.advance(1);
    // Leaving a focus restores the distance and the pivot's place but keeps the angles, so the
    // camera backs away without turning. It also raises the minimum to 3 and switches input on
    // again.
    pressBack();
    EXPECT_FLOAT_EQ(cam->itsTargetZoom, 5);
    EXPECT_FLOAT_EQ(cam->itsTargetRotationLeftRight, 90);
    EXPECT_FLOAT_EQ(cam->itsTargetRotationUpDown, 30);
    EXPECT_FLOAT_EQ(cam->itsZoom.itsMinZoom, 3);
    EXPECT_EQ(object("center")->transform().position(), Vec3(0, 1, 0));
    EXPECT_EQ(cam->CurrentFocus, "");
    EXPECT_TRUE(cam->itsInput.itsEnable);
    EXPECT_FALSE(object("UnfocusButton")->activeSelf());

    // Needed again, because leaving the focus has just set the minimum to 3.
    cam->SetMinZoom(1);
    cam->focusOnSide(object("FocusPoint"), 2, 90, 30);
    // While this collider is enabled the back key does nothing, so the focus and its distance of 2
    // remain.
    object("BLOCKER")->get<BoxCollider>()->setEnabled(true);
    pressBack();
    EXPECT_EQ(cam->CurrentFocus, "FocusPoint");
    EXPECT_FLOAT_EQ(cam->itsTargetZoom, 2);
}

// The back key resets the distance even when nothing is focused: the wheel takes it from 5 to 5 +
// 4 = 9, and the key returns it to 5.
TEST_F(OrbitCameraTest, BackKeyWhileUnfocusedRestoresTheStartDistance) {
    wheel(-2);
    ASSERT_FLOAT_EQ(cam->itsTargetZoom, 9);
    pressBack();
    EXPECT_FLOAT_EQ(cam->itsTargetZoom, 5);
}

TEST_F(OrbitCameraTest, CutFocusShowsTheLetterboxAndUndoesItAtItsEnd) {
    cam->SetMinZoom(1);
    // The last argument is the length of the cut in seconds. The letterbox, the blocker and the
    // hidden UI are in place as soon as the call returns, before any step.
    cam->focusOnCut(object("FocusPoint"), 2, 45, 20, 5);
    EXPECT_TRUE(blocker());
    EXPECT_TRUE(playing("CUP", "cup_show"));
    EXPECT_TRUE(playing("CDN", "cdn_show"));
    EXPECT_FALSE(object("UIHolder")->activeSelf());
    EXPECT_TRUE(object("UnfocusButton")->activeSelf());
    EXPECT_EQ(cam->CurrentFocus, "FocusPoint");
    pressBack();  // blocked
    EXPECT_EQ(cam->CurrentFocus, "FocusPoint");

    // The key press has already used two frames, so this goes just beyond the five seconds and the
    // end of the cut has run.
    world.advance(5);
    EXPECT_EQ(cam->CurrentFocus, "");
    EXPECT_FALSE(blocker());
    EXPECT_TRUE(playing("CUP", "cup_hide"));
    EXPECT_TRUE(playing("CDN", "cdn_hide"));
    EXPECT_TRUE(object("UIHolder")->activeSelf());
    EXPECT_FALSE(object("UnfocusButton")->activeSelf());
    EXPECT_FLOAT_EQ(cam->itsTargetZoom, 5);
}

TEST_F(OrbitCameraTest, GameOverKeepsTheCameraInTheCut) {
    cam->focusOnCut(object("FocusPoint"), 2, 45, 20, 2);
    // Set after the cut has begun, so the flag must be looked at when the cut ends. Twice the
    // cut's length passes and nothing is undone.
    cam->gameOver = true;
    world.advance(4);
    EXPECT_EQ(cam->CurrentFocus, "FocusPoint");
    EXPECT_TRUE(blocker());
    EXPECT_FALSE(object("UIHolder")->activeSelf());
}

// Each cut's end runs at its own time, whatever is focused by then. The first cut ends at 5 s; the
// second starts at 3 s and would end at 8 s. At 4.9 s its focus still holds, and at 5.1 s the
// first end has cleared it. The side focus made then lasts past 7.9 s and is cleared at 8 s by the
// second end.
TEST_F(OrbitCameraTest, AnEarlierCutsEndAlsoEndsALaterCut) {
    cam->focusOnCut(object("FocusPoint"), 2, 45, 20, 5);
    world.advance(3);
    cam->focusOnCut(object("OtherPoint"), 2, 10, 20, 5);
    world.advance(1.9);
    EXPECT_EQ(cam->CurrentFocus, "OtherPoint");
    world.advance(0.2);  // 2 s into the second cut
    EXPECT_EQ(cam->CurrentFocus, "");
    EXPECT_FALSE(blocker());
    cam->focusOnSide(object("FocusPoint"), 2, 0, 0);
    world.advance(2.8);
    EXPECT_EQ(cam->CurrentFocus, "FocusPoint");
    world.advance(0.2);  // the second cut's own end
    EXPECT_EQ(cam->CurrentFocus, "");
}

TEST_F(OrbitCameraTest, UnfocusDuringACutLeavesTheLetterboxToItsEnd) {
    cam->focusOnCut(object("FocusPoint"), 2, 45, 20, 3);
    world.advance(1);
    // Clears the focus at once, but the blocker and the hidden UI wait for the cut's own end, 3 s
    // after its start.
    cam->unFocusCamera();
    EXPECT_EQ(cam->CurrentFocus, "");
    EXPECT_TRUE(blocker());
    EXPECT_FALSE(object("UIHolder")->activeSelf());
    world.advance(2.1);
    EXPECT_FALSE(blocker());
    EXPECT_TRUE(object("UIHolder")->activeSelf());
}

TEST_F(OrbitCameraTest, InTheMainMenuAFocusNeverShowsTheUnfocusButton) {
    ASSERT_TRUE(world.openScene("MainMenu"));
    world.step();
    // Fetched again because the pointer from SetUp belongs to the scene that was open before.
    cam = world.find("Main Camera")->get<ZellOrbitCam>();
    cam->focusOnSide(object("FocusPoint"), 2, 0, 0);
    EXPECT_FALSE(object("UnfocusButton")->activeSelf());
    cam->focusOnCut(object("FocusPoint"), 2, 0, 0, 1);
    EXPECT_FALSE(object("UnfocusButton")->activeSelf());
    EXPECT_TRUE(blocker());
    EXPECT_TRUE(playing("CUP", "cup_show"));
    EXPECT_FALSE(object("UIHolder")->activeSelf());
}

TEST_F(OrbitCameraTest, TutorialHooksRunOnlyInTheFirstTwoBoxes) {
    Object* tutorials = world.create("Tutorials");
    auto* tutorial = tutorials->add<TutorialProbe>();
    // Box 0 calls the unfocus hook and clears the tutorial's focus, box 1 calls the inventory hook
    // and leaves the focus alone, and box 4 does neither.
    struct Case { int box; int unfocusTips; int invTips; const char* focus; };
    for (Case c : {Case{0, 1, 0, ""}, Case{1, 0, 1, "focus_button"}, Case{4, 0, 0, "focus_button"}}) {
        tutorial->CurrentFocus = "focus_button";
        // Reset for each case, so the expected counts are per call and not running totals.
        tutorial->unfocusTips = tutorial->invTips = 0;
        world.store().setInt("CurrentBox", c.box);
        cam->unFocusCamera();
        EXPECT_EQ(tutorial->unfocusTips, c.unfocusTips) << "box " << c.box;
        EXPECT_EQ(tutorial->invTips, c.invTips) << "box " << c.box;
        EXPECT_EQ(tutorial->CurrentFocus, c.focus) << "box " << c.box;
    }
    cam->unFocusCameraOnCut(4);  // never the hooks
    EXPECT_EQ(tutorial->invTips, 0);
    // The argument becomes the target distance, in place of the start distance of 5.
    EXPECT_FLOAT_EQ(cam->itsTargetZoom, 4);

    world.destroy(tutorials);
    // Box 0 is the case that would use the tutorial, so this asks for the hook when its object has
    // been destroyed; unfocusing still has to finish.
    world.store().setInt("CurrentBox", 0);
    cam->unFocusCamera();
    EXPECT_EQ(cam->CurrentFocus, "");
}

TEST_F(OrbitCameraTest, TargetsAreClampedEveryFrame) {
    auto& lr = cam->itsRotation.itsLeftRight;
    auto& ud = cam->itsRotation.itsUpDown;
    lr.itsUseLimits = ud.itsUseLimits = true;
    // Left and right are distances from the start angle, not angles. With both at -10 the upper
    // bound is -10 and the lower bound 10; the bounds have crossed, and a target of 0 ends at 10.
    struct Case { float left, right, target, expected; };
    // Start 0: upper bound start + left, lower bound start - right; the lower one wins.
    for (Case c : {Case{45, 45, 100, 45}, Case{45, 45, -100, -45}, Case{-10, -10, 0, 10}}) {
        lr.itsLeftLimit = c.left;
        lr.itsRightLimit = c.right;
        cam->itsTargetRotationLeftRight = c.target;
        world.step();
        EXPECT_FLOAT_EQ(cam->itsTargetRotationLeftRight, c.expected);
    }
    // Pitch starts at 0, so the bounds are 0 + 20 = 20 and 0 - 5 = -5; the minimum is given as a
    // positive distance downward.
    cam->SetMaxRotationUpDown(20);  // upper pitch bound
    cam->SetMinRotationUpDown(5);   // lower pitch bound
    cam->itsTargetRotationUpDown = 50;
    world.step();
    EXPECT_FLOAT_EQ(cam->itsTargetRotationUpDown, 20);
    cam->itsTargetRotationUpDown = -50;
    world.step();
    EXPECT_FLOAT_EQ(cam->itsTargetRotationUpDown, -5);

    cam->itsZoom.itsMinZoom = 8;
    cam->itsZoom.itsMaxZoom = 6;
    world.step();
    EXPECT_FLOAT_EQ(cam->itsTargetZoom, 8);  // the minimum wins

    // With zoom switched off the target returns to the start distance of 5. Neither the wheel nor
    // the minimum of 8 set above has a say.
    cam->itsZoom.itsEnable = false;
    wheel(1);
    EXPECT_FLOAT_EQ(cam->itsTargetZoom, 5);
    // A disabled axis behaves likewise: its target falls back to the start angle on the next step,
    // whatever was written to it.
    cam->itsRotation.itsLeftRight.itsEnable = false;
    cam->itsTargetRotationLeftRight = 30;
    world.step();
    EXPECT_FLOAT_EQ(cam->itsTargetRotationLeftRight, 0);
}

TEST_F(OrbitCameraTest, EasingTakesTheLongWayAndDistanceStaysAtLeastOne) {
    cam->itsRotationLeftRight = 10;
    cam->itsTargetRotationLeftRight = 285;
    world.step();
    // A step lasts 1/64 s, so it covers 2 / 64 * 5 = 0.15625 of the gap. The gap is taken as 285 -
    // 10 = 275 and not as the shorter 85 degrees the other way, which gives 52.96875 after one
    // frame.
    EXPECT_FLOAT_EQ(cam->itsRotationLeftRight, 10 + 275 * (2.0f / 64 * 5));

    // Without the limits the target of 0.2 is accepted, yet the current distance stops at 1, a
    // floor that does not depend on the limits.
    cam->itsZoom.itsDisableZoomLimits = true;
    cam->SetTargetZoom(0.2f);
    world.advance(2);
    EXPECT_FLOAT_EQ(cam->itsCurrentZoom, 1);
}

TEST_F(OrbitCameraTest, ObstaclePullsTheCameraInFasterAndLogs) {
    // A wall between the pivot and the camera's spot, on layer 3.
    Object* wall = world.create("Wall");
    wall->setLayer(3);
    // The pivot is at (0, 1, 0) and the camera 5 units behind it on -z, so a wall at z = -3 stands
    // between them.
    wall->transform().setPosition({0, 1, -3});
    wall->add<BoxCollider>();
    cam->itsEnvironment.itsTestCollisions = true;
    cam->itsEnvironment.itsCollisionLayer = 1 << 3;
    world.step();  // the probe aims at last frame's unpulled spot
    // Taken between the two steps, because the expected value below is built from the distance
    // before the second one. That step covers 20 / 64 = 0.3125 of the gap to the collision
    // distance.
    const float before = cam->itsCurrentZoom;
    world.step();
    EXPECT_GE(logged("collision"), 1);
    EXPECT_LT(cam->itsCollisionZoom, cam->itsTargetZoom);
    EXPECT_FLOAT_EQ(cam->itsCurrentZoom, before + (cam->itsCollisionZoom - before) * (20.0f / 64));

    cam->itsEnvironment.itsCollisionLayer = 1 << 4;  // the wall is not on that layer
    world.step();
    // The collision distance jumps back to the target in a single step once nothing is hit; the
    // current distance is what eases.
    EXPECT_FLOAT_EQ(cam->itsCollisionZoom, cam->itsTargetZoom);
}

TEST_F(OrbitCameraTest, FollowingTheGroundWithoutGroundLeavesTheTilt) {
    cam->itsEnvironment.itsFollowGround = true;
    cam->itsTargetRotationUpDown = 20;
    world.advance(3);
    // With no ground found, the normal stays zero and must not bend the tilt, which reaches its
    // target as usual.
    EXPECT_NEAR(cam->itsRotationUpDown, 20, 1e-3);
    EXPECT_EQ(cam->itsCurrentGroundNormal, Vec3::zero());
}

TEST_F(OrbitCameraTest, QuaternionModeEasesTowardTheSameView) {
    cam->itsRotation.itsUseQuaternions = true;
    cam->itsTargetRotationLeftRight = 60;
    cam->itsTargetRotationUpDown = 20;
    // Stopping 0.16 degrees short at distance 5 leaves the camera about 0.014 units off, so the
    // comparison needs a wider tolerance than the exact easing would.
    world.advance(6);
    // The slerps stop once the rotations are approximately equal (about 0.16 degrees).
    expectNear(cam->transform().position(), cam->CalculateTargetPosition(), 0.05f);
}

TEST_F(OrbitCameraTest, LookAtTargetSmoothlyOrAtOnce) {
    Object* target = object("OtherPoint");
    // Computed on each call, since the camera moves during the steps and the target is moved later
    // on.
    auto lookingAtTarget = [&] {
        return (target->transform().position() - cam->transform().position()).normalized();
    };
    cam->itsLookat.itsEnable = true;
    cam->itsLookat.itsLookatTarget = target;
    cam->itsLookat.itsUpVectorSource = object("center");
    world.step();
    const float angleAfterAFrame = Vec3::angle(cam->transform().forward(), lookingAtTarget());
    EXPECT_GT(angleAfterAFrame, 1);  // the look point is still on its way
    world.advance(4);
    expectNear(cam->transform().forward(), lookingAtTarget(), 1e-3f);
    // Equal without a tolerance: after four seconds the current look rotation has taken over the
    // target rotation itself.
    EXPECT_EQ(cam->itsCurrentLookatRotation, cam->itsTargetLookatRotation);

    // The hard link skips the easing, so one step after the target has moved the camera already
    // faces it.
    cam->itsLookat.itsHardLinkToTarget = true;
    target->transform().setPosition({3, 0, 0});
    world.step();
    expectNear(cam->transform().forward(), lookingAtTarget(), 1e-4f);
}

// Takes away one reference after another and keeps calling the camera. Each call has to return,
// log what is missing and leave usable numbers behind.
TEST_F(OrbitCameraTest, MissingReferencesAreSkippedWithALogLine) {
    Object* center = object("center");
    world.destroy(center);
    world.step();
    // The second step shows that the message is not repeated in every frame in which the root is
    // missing.
    world.step();
    EXPECT_EQ(logged("itsRoot should not be empty"), 1);  // once while it is missing
    EXPECT_EQ(cam->CalculateTargetPosition(), Vec3::zero());
    cam->focusOnSide(object("FocusPoint"), 2, 0, 0);
    EXPECT_TRUE(world.log().contains("no object center"));
    // A null root is a legal value, and fitting the camera to a target must cope with having no
    // pivot to measure from.
    cam->SetRoot(nullptr);
    cam->SetToTransformTarget(object("FocusPoint"));

    cam->itsLookat.itsEnable = true;
    world.step();
    EXPECT_TRUE(world.log().contains("itsLookat is Enabled but Lookat target has not been assigned"));

    // The blocker is looked up by name and reports its absence, while the other four are
    // references held by the camera and are emptied directly.
    world.destroy(object("BLOCKER"));
    cam->CUP = ObjectRef();
    cam->CDN = ObjectRef();
    cam->UIHolder = ObjectRef();
    cam->unFocusBut = ObjectRef();
    cam->focusOnCut(object("FocusPoint"), 2, 0, 0, 1);
    // The cut lasts 1 s, so its end has run as well and must clear the focus even with everything
    // it would restore gone.
    world.advance(1.5);
    EXPECT_TRUE(world.log().contains("no object BLOCKER"));
    EXPECT_EQ(cam->CurrentFocus, "");
    pressBack();
    // A NaN in an eased value would stay there for good, since every later frame computes from the
    // one before.
    for (float v : {cam->itsCurrentZoom, cam->itsRotationLeftRight, cam->transform().position().x})
        EXPECT_FALSE(std::isnan(v));
}

TEST_F(OrbitCameraTest, FocusExpectationReadsTheCurrentFocus) {
    // Gives the script somewhere to write, so the output of the check meant to fail stays out of
    // the test log; the temporary file is removed when closed.
    std::FILE* out = std::tmpfile();
    PlayScript script(world, out);
    EXPECT_TRUE(script.run("expect focus\n", "unfocused"));
    cam->focusOnSide(object("FocusPoint"), 2, 0, 0);
    EXPECT_TRUE(script.run("expect focus FocusPoint\n", "focused"));
    // An expectation without a name means that nothing is focused, so it has to fail while
    // FocusPoint is held.
    EXPECT_FALSE(script.run("expect focus\n", "not unfocused"));
    std::fclose(out);
}

}  // namespace
