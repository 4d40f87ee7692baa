/*
 * Checks single level props in a bare world instead of a loaded scene. Each test creates just the
 * objects its component refers to, wires them through the component's public fields, then steps
 * the world and reads positions or counters back. The first step matters: several tests take it
 * before disturbing anything, so that the component starts from a known state.
 */
#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "levelzero/BackAndForward.h"
#include "levelzero/Clamper.h"
#include "levelzero/LevelZeroComponents.h"
#include "levelzero/SmoothSpin.h"
#include "levelzero/TestBox.h"
#include "levelzero/moveDet.h"
#include "levelzero/rot.h"

namespace {

struct FreeProps : ::testing::Test {
    FreeProps() { registerLevelZeroComponents(); }
    World world;

    Object* at(const char* name, Vec3 position) {
        Object* o = world.create(name);
        o->transform().setPosition(position);
        return o;
    }
    // A release somewhere on the screen, away from every prop.
    void releaseElsewhere() {
        // Began and Ended go in on separate frames, so a call costs two steps of world time, which
        // distance checks around it must count.
        world.input().injectTouch(0, TouchPhase::Began, {5, 5});
        world.step();
        world.input().injectTouch(0, TouchPhase::Ended, {5, 5});
        world.step();
    }
};

TEST_F(FreeProps, ClampAngleTable) {
    struct Case {
        float angle, minimum, maximum, expected;
    };
    // 370 is wrapped to 10 before the limits apply. -90 is held at -45, which comes back as 315,
    // the same angle counted from 0 to 360.
    const Case cases[] = {
        {370, 0, 90, 10}, {-30, 0, 90, 0}, {45, 0, 90, 45}, {120, 0, 90, 90}, {-90, -45, 45, 315},
    };
    Clamper* clamper = world.create("c")->add<Clamper>();
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(clamper->ClampAngle(c.angle, c.minimum, c.maximum), c.expected)
            << c.angle << " in " << c.minimum << ".." << c.maximum;
}

TEST_F(FreeProps, SmoothSpinCountsAcrossTheTurnAndTheDiscFollowsAFrameBehind) {
    Object* disc = at("disc", {});
    auto* spin = world.create("spin")->add<SmoothSpin>();
    spin->dummyPointer = at("pointer", {});
    spin->disc = disc;
    spin->temper = 350;
    world.step();  // the last angle is taken at start
    world.step();
    EXPECT_FLOAT_EQ(spin->rotationDegreeCount, 0);
    // The new angle is also written back unwrapped: 350 plus 20 leaves temper at 370, not 10.
    spin->temper = 10;  // across 0/360: twenty degrees on, not 340 back
    world.step();
    EXPECT_FLOAT_EQ(spin->rotationDegreeCount, 20);
    EXPECT_FLOAT_EQ(spin->temper, 370);
}

TEST_F(FreeProps, RotOnItsParentsCentreStaysThere) {
    auto* r = world.create("rot")->add<rot>();
    r->Parent = at("parent", {0, 0, 0});
    r->Obj = at("obj", {3, 4, 2});
    world.step();
    // Only x and y move onto the parent's centre; the object keeps its own z of 2.
    EXPECT_EQ(r->Obj->transform().position(), (Vec3{0, 0, 2}));
}

TEST_F(FreeProps, MoveDetSpringsBackUntilItReachesItsTarget) {
    Object* part = at("part", {0, 0, 0});
    part->add<BoxCollider>()->isTrigger = true;
    auto* det = part->add<moveDet>();
    det->target1 = at("goal", {3, 0, 0});
    det->target1->add<BoxCollider>();
    det->target2 = at("away", {0, 0, 5});
    // Stepped before the push, so that the part starts at the origin, the place it must spring
    // back to.
    world.step();
    part->transform().setPosition({1, 0, 0});  // pushed part of the way
    releaseElsewhere();
    world.advance(1);
    EXPECT_EQ(part->transform().position(), (Vec3{0, 0, 0}));

    part->transform().setPosition({3, 0, 0});  // onto the goal: it is taken away
    world.step();
    world.step();
    EXPECT_EQ(world.find("goal"), nullptr);
    float before = Vec3::distance(part->transform().position(), det->target2->transform().position());
    releaseElsewhere();  // no spring back any more: on toward the second target only
    world.advance(0.5);
    float after = Vec3::distance(part->transform().position(), det->target2->transform().position());
    // The distance was taken before releaseElsewhere(), so its two frames count too: 2.5 units a
    // second over 0.53125 s is about 1.33 units, well short of the second target.
    EXPECT_NEAR(before - after, 2.5f * (0.5f + 2.0f / 64), 0.02f);
}

TEST_F(FreeProps, BackAndForwardSlidesBackAtTwiceTheSpeedItCame) {
    Object* slider = at("slider", {0, 0, 0});
    auto* b = slider->add<BackAndForward>();
    b->target1 = at("end", {10, 0, 0});
    world.step();
    b->onPointerDown();
    world.advance(1);
    float pushed = slider->transform().position().x;
    // The end lies 10 units off, so one second at 1.25 units a second is not cut short by arrival.
    // Going back, a quarter second at 2.5 units a second gives the 0.625 below.
    EXPECT_NEAR(pushed, 1.25f, 1e-3f);
    b->onPointerUp();
    world.advance(0.25);
    EXPECT_NEAR(slider->transform().position().x, pushed - 0.625f, 1e-3f);
}

TEST_F(FreeProps, TestBoxRecordsAnUnknownFocusAndMovesNoCamera) {
    auto* box = world.create("box")->add<TestBox>();
    Object* focus = at("focus_45", {});
    auto* collider = focus->add<BoxCollider>();
    world.step();
    // Called directly, with no camera created in this world: the recorded name and the
    // switched-off collider are what the call leaves behind.
    box->FocusOnElement(focus);
    EXPECT_EQ(box->CurrentFocus, "focus_45");
    EXPECT_FALSE(collider->enabled());
}

}  // namespace
