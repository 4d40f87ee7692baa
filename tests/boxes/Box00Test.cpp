/*
 * Plays box 0 through its scene objects and checks focusing, which colliders can be tapped, the
 * button, the lid and the latch pin. The Box00 fixture opens the scene for each test, and its
 * helpers act through the pointer and then step the world, since the level and the pin respond as
 * frames pass. The tests after it need no box scene: they check the pin's angle clamp, the fade
 * routine on plain objects, and a drop with nothing under the pointer.
 */
#include <gtest/gtest.h>

#include "boxes/BoxComponents.h"
#include "boxes/shared/BoxPattern.h"
#include "boxes/shared/FadeInAndOut.h"
#include "boxes/stage12/box00/Level_1.h"
#include "boxes/stage12/box00/Sphpin.h"
#include "camera/ZellOrbitCam.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/UiImage.h"
#include "tests/boxshell/BoxScene.h"

namespace {

class Box00 : public BoxScene {
protected:
    Box00() {
        open(0);
    }
    Level_1& level() { return *obj("b1").get<Level_1>(); }
    Sphpin& pin() { return *obj("b1/Latch/LatchPin").get<Sphpin>(); }
    // Advances the world by three seconds after the call, so that later taps and collider checks
    // do not fall in the middle of the camera's move.
    void focus(const std::string& path) {
        level().FocusOnElement(&obj(path));
        world.advance(3);
    }
    // Presses on the pin, moves by `by` in `steps` frames, and lets go.
    void dragPin(Vec2 by, int steps = 30) {
        Vec2 from = screenPointOf(obj("b1/Latch/LatchPin"));
        pointerAt(from);
        world.input().injectMouseButton(0, true);
        world.step();
        // Spreads the move evenly and ends exactly on the target: for {400, 0} in 30 steps, step
        // 15 is 200 pixels along and step 30 the full 400.
        for (int i = 1; i <= steps; ++i) pointerAt(from + by * (float(i) / float(steps)));
        world.input().injectMouseButton(0, false);
        world.step();
    }
    float pinZ() { return obj("b1/Latch/LatchPin").transform().localPosition().z; }
};

// The false cases are near misses: a longer name, a prefix, a cut name and a different capital.
// All names go onto one object, so nothing but the name differs between cases.
TEST_F(Box00, FocusNamesAreComparedWhole) {
    const struct {
        const char* name;
        bool moves;
    } cases[] = {
        {"focus_lock", true},   {"focus_upper", true},  {"focus_button", true}, {"focus_lock2", false},
        {"xfocus_upper", false}, {"focus_", false},     {"Focus_lock", false},
    };
    Object& point = obj("b1/focus_upper");
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts unfocused and at the same zoom, so an earlier focus cannot affect the
        // next.
        camera().unFocusCamera();
        camera().SetMinZoom(3);
        expectFocusSteps(point, c.name, c.moves, [&](Object* p) { level().FocusOnElement(p); },
                         [&] { return level().CurrentFocus; });
    }
}

// Goes from the lock straight to the button and then out, checking that a focus point's own
// collider is off while its parts can be tapped, and that leaving turns this round.
TEST_F(Box00, TheFocusedSideAloneIsTappable) {
    world.step();
    EXPECT_TRUE(colliderOn("b1/focus_lock"));
    EXPECT_TRUE(colliderOn("b1/focus_button"));
    EXPECT_FALSE(colliderOn("b1/Button"));
    EXPECT_FALSE(colliderOn("b1/Latch/LatchPin"));
    focus("b1/focus_lock");
    EXPECT_TRUE(colliderOn("b1/Latch/LatchPin"));
    EXPECT_FALSE(colliderOn("b1/Button"));
    EXPECT_FALSE(colliderOn("b1/focus_lock"));
    focus("b1/focus_button");
    EXPECT_TRUE(colliderOn("b1/Button"));
    // Leaving a focus: the controller sees it from the next frame on.
    camera().unFocusCamera();
    world.step();
    EXPECT_FALSE(colliderOn("b1/Button"));
    EXPECT_FALSE(colliderOn("b1/Latch/LatchPin"));
    EXPECT_TRUE(colliderOn("b1/focus_button"));
}

TEST_F(Box00, OnceOpenTheLockPointIsOffAndTheButtonPointStaysOff) {
    level().butPressed = true;
    level().boxOpened = true;
    // Switched off by hand beforehand, so the step shows that an open box does not switch it on
    // again.
    obj("b1/focus_button").get<BoxCollider>()->setEnabled(false);
    world.step();
    EXPECT_FALSE(colliderOn("b1/focus_lock"));
    EXPECT_TRUE(colliderOn("b1/focus_upper"));
    EXPECT_FALSE(colliderOn("b1/focus_button"));
}

TEST_F(Box00, TheViewFromAboveAnswersEveryTimeOnceOpen) {
    level().butPressed = true;
    pointerAt(screenPointOf(obj("b1/focus_lock")));  // the lid opens
    // An ASSERT, because the rounds below mean nothing with the lid closed.
    ASSERT_TRUE(level().boxOpened);
    world.advance(1);
    // The second round shows that leaving the view from above does not use it up.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        doubleTap(obj("b1/focus_upper"));
        world.advance(3);
        EXPECT_EQ(camera().CurrentFocus, "focus_upper");
        camera().unFocusCamera();
        world.advance(3);
    }
}

TEST_F(Box00, TheButtonBeforeTheLatchIsOutOnlyMoves) {
    focus("b1/focus_button");
    tap(obj("b1/Button"));
    world.advance(0.1);
    // Two samples are needed: at 0.1 seconds the button is away from its rest at -1.327, and two
    // seconds later it is back, so both the move and the return are seen.
    EXPECT_GT(obj("b1/Button").transform().position().x, -1.327f);
    world.advance(2);
    EXPECT_FLOAT_EQ(obj("b1/Button").transform().position().x, -1.327f);
    EXPECT_FALSE(level().butPressed);
    EXPECT_FALSE(level().boxOpened);
    EXPECT_EQ(camera().CurrentFocus, "focus_button");
}

TEST_F(Box00, ThePressedButtonIgnoresPresses) {
    level().butPressed = true;
    // Called directly, so neither focus nor colliders can be what stops the press.
    level().PressOnBut();
    world.advance(0.5);
    EXPECT_FLOAT_EQ(obj("b1/Button").transform().position().x, -1.327f);
}

TEST_F(Box00, TheLidWaitsForAFrameWhoseRayHitsSomething) {
    pointerAt({5, 5});  // empty sky
    // Confirms the premise: with something under this point, the ten closed frames below would
    // prove nothing.
    ASSERT_EQ(colliderUnderPointer(world), nullptr);
    level().butPressed = true;
    frames(10);
    EXPECT_FALSE(level().boxOpened);
    EXPECT_TRUE(obj("b1/blackfill").activeSelf());
    pointerAt(screenPointOf(obj("b1/focus_lock")));
    EXPECT_TRUE(level().boxOpened);
    EXPECT_FALSE(obj("b1/blackfill").activeSelf());
    EXPECT_FALSE(colliderOn("b1/focus_button"));
    EXPECT_TRUE(colliderOn("b1/focus_upper"));
}

TEST_F(Box00, TheLatchPinTurnsThenPulls) {
    focus("b1/focus_lock");
    // Not far enough turned: a pull does nothing.
    dragPin({400, 0});
    // 400 pixels turn the pin about 40 degrees, roughly a tenth of a degree per pixel.
    EXPECT_NEAR(pin().RotZ, 40, 1.5);
    dragPin({0, -300});
    EXPECT_FLOAT_EQ(pinZ(), Sphpin::pushedIn);
    EXPECT_FALSE(pin().opened);
    // Turned on past the stop, it rests at 81 degrees.
    dragPin({500, 0});
    EXPECT_NEAR(pin().RotZ, 81, 0.01);
    EXPECT_TRUE(pin().canMoveDown);
    // Half a pull stays, and can be finished later.
    dragPin({0, -100});
    float half = pinZ();
    EXPECT_GT(half, Sphpin::pushedIn);
    EXPECT_LT(half, Sphpin::pulledOut);
    frames(5);
    EXPECT_FLOAT_EQ(pinZ(), half);
    // Pulled even slightly, it no longer turns.
    float angle = pin().RotZ;
    dragPin({-200, 0});
    EXPECT_NEAR(pin().RotZ, angle, 0.01);
    EXPECT_FALSE(pin().opened);
    // Finishes the earlier half pull; the opened pin also reaches the level and the hint
    // controller, which the last two checks read.
    dragPin({0, -300});
    EXPECT_FLOAT_EQ(pinZ(), Sphpin::pulledOut);
    EXPECT_TRUE(pin().opened);
    EXPECT_TRUE(level().boxPreOpened);
    EXPECT_EQ(obj("HINTS").get<HintController>()->ShowHint, 52);
}

TEST_F(Box00, ThePinOpensJustShortOfThePullLimit) {
    // Set by hand so that no turning is needed and the height alone decides.
    pin().canMoveDown = true;
    const struct {
        float z;
        // The last two heights bracket the threshold: 0.05631 stays shut and 0.056311 opens.
        bool opens;
    } cases[] = {{0.0563f, false}, {0.05631f, false}, {0.056311f, true}};
    for (auto c : cases) {
        SCOPED_TRACE(c.z);
        // Cleared for each case, so that a pin opened earlier does not count as a result.
        pin().opened = false;
        Vec3 p = obj("b1/Latch/LatchPin").transform().localPosition();
        obj("b1/Latch/LatchPin").transform().setLocalPosition({p.x, p.y, c.z});
        world.step();
        EXPECT_EQ(pin().opened, c.opens);
    }
}

TEST(Sphpin, ClampAngle) {
    const struct {
        // The cases split at 180: up to there an angle is held to 81, above it the result is 360.
        // Negative angles behave as if 360 were added first, so -10 acts as 350 and gives 360,
        // while -200 acts as 160 and gives 81.
        float angle, clamped;
    } cases[] = {{-10, 360}, {0, 0}, {40, 40}, {81, 81}, {120, 81}, {180, 81}, {181, 360}, {359, 360}, {-200, 81}};
    for (auto c : cases) EXPECT_EQ(Sphpin::ClampAngle(c.angle, 0, 81), c.clamped) << c.angle;
}

// The image component doubles as the runner, since a routine has to be started on some component.
class Fade : public ::testing::Test {
protected:
    Fade() {
        host = world.create("Host");
        runner = host->add<UiImage>();
    }
    World world;
    Object* host;
    Component* runner;
};

TEST_F(Fade, NoDurationSetsNoColour) {
    for (float duration : {0.f, -1.f}) {
        auto* image = host->get<UiImage>();
        // Four different values, so that a write to any channel would show.
        image->colour = {0.2f, 0.3f, 0.4f, 0.5f};
        runner->startRoutine(fadeInAndOut(host, true, duration));
        world.advance(0.2);
        EXPECT_EQ(image->colour, (Color{0.2f, 0.3f, 0.4f, 0.5f}));
    }
}

TEST_F(Fade, EndsOnTheEndAlphaKeepingTheColour) {
    auto* image = host->get<UiImage>();
    image->colour = {0.2f, 0.3f, 0.4f, 1};
    runner->startRoutine(fadeInAndOut(host, false, 0.3f));
    world.step();
    EXPECT_GT(image->colour.a, 0);
    EXPECT_LT(image->colour.a, 1);
    world.advance(1);
    // Compared exactly: the fade must finish on the end alpha itself, not on the last step before
    // it, and leave the other channels alone.
    EXPECT_EQ(image->colour, (Color{0.2f, 0.3f, 0.4f, 0}));
    runner->startRoutine(fadeInAndOut(host, true, 0.3f));
    world.advance(1);
    EXPECT_EQ(image->colour.a, 1);
}

TEST_F(Fade, AMeshBlendsEvenWithoutTime) {
    Object* mesh = world.create("Mesh");
    auto* renderer = mesh->add<MeshRenderer>();
    Material m("white");
    renderer->setMaterial(&m);
    // With a duration of 0 the material is still switched to blending, while its alpha stays at 1.
    runner->startRoutine(fadeInAndOut(mesh, false, 0));
    world.step();
    EXPECT_EQ(renderer->material()->renderQueue, 3000);
    EXPECT_TRUE(renderer->material()->isKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_EQ(renderer->material()->color().a, 1);
}

TEST_F(Fade, NothingToFadeEndsAtOnce) {
    Object* bare = world.create("Bare");
    Routine r = runner->startRoutine(fadeInAndOut(bare, true, 1));
    world.step();
    // Done after a single step although the duration is 1, because the object has neither an image
    // nor a mesh renderer to fade.
    EXPECT_TRUE(r.done());
}

// A drop before any collider was under the pointer lands nowhere.
TEST(BoxPattern, ADropWithNoColliderUnderThePointerIsNoMatch) {
    EXPECT_FALSE(droppedOn(nullptr, "handle_keeper"));
}

}  // namespace
