/*
 * Drives tweens by advancing the world's clock by fixed amounts and compares the object's
 * transform at known moments. Tweens are described by key-value arguments, and when one ends it
 * calls a method by name on a component; Receiver writes those calls down as text, so order and
 * arguments can be checked together. Most tests are tables of cases run through one loop.
 * Intermediate values get a small tolerance, while end values are mostly compared exactly, because
 * a finished tween must land on its target.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/TweenPath.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {

// Notes the completions that reach it.
class Receiver : public Component {
public:
    // In order of arrival. A test that reuses one receiver for several cases has to clear it in
    // between.
    std::vector<std::string> calls;
    void Done() { calls.push_back("Done"); }
    void TakeInt(int v) { calls.push_back("int " + std::to_string(v)); }
    // std::to_string() prints six decimals, so 3 is recorded as "float 3.000000".
    void TakeFloat(float v) { calls.push_back("float " + std::to_string(v)); }
    void TakeText(std::string v) { calls.push_back("text " + v); }
    void TakeFlag(bool v) { calls.push_back(v ? "flag true" : "flag false"); }
    void TakeObject(Object* o) { calls.push_back("object " + (o ? o->name() : std::string("null"))); }

    // These names are what "oncomplete" is matched against. A name that is not bound here leads to
    // no call, as the "Nothing" case shows.
    static void bind(Binder<Receiver>& b) {
        b.method("Done", &Receiver::Done);
        b.method("TakeInt", &Receiver::TakeInt);
        b.method("TakeFloat", &Receiver::TakeFloat);
        b.method("TakeText", &Receiver::TakeText);
        b.method("TakeFlag", &Receiver::TakeFlag);
        b.method("TakeObject", &Receiver::TakeObject);
    }
};

// Held as a function: GCC 12 mis-scopes member pointers kept in these case tables.
using Start = std::function<void(Tweens&, Object&, const TweenArgs&)>;
using Strings = std::vector<std::string>;

// Position and angles are read in world space but scale in local space. All three share one
// signature, so a case can hold any of them as a plain function pointer.
Vec3 position(const Object& o) { return o.transform().position(); }
Vec3 euler(const Object& o) { return o.transform().eulerAngles(); }
Vec3 scale(const Object& o) { return o.transform().localScale(); }

void expectNear(Vec3 got, Vec3 want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// Angles compared round the circle, so 360 and 0 agree.
void expectAngles(Vec3 got, Vec3 want) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(mathf::deltaAngle(got[i], want[i]), 0, 1e-3f) << "axis " << i;
}

struct TweenTest : ::testing::Test {
    TweenTest() {
        registry().add<Receiver>("TweenReceiver");
        registerTweenComponents();
    }
    World world;
    // Refers into world, so it must stay declared after it.
    Tweens& tweens = world.tweens();

    // The target of a completion needs this component, and by default the target is the tweened
    // object itself.
    Receiver* receiver(Object* o) { return o->add<Receiver>(); }
};

// Each tween lasts one second, whether stated or by default, and is checked at its half and its
// end. The keys are matched without regard to case, and ints are accepted where floats are meant.
TEST_F(TweenTest, DescriptionsReachTheirValues) {
    struct Case {
        const char* name;
        Start start;
        TweenArgs args;
        Vec3 (*read)(const Object&);
        Vec3 startEuler;
        Vec3 mid;
        Vec3 end;
        // False where the end comes from turning a vector: at 90 degrees about y the object's own
        // x axis points along world -z, so x = 2 ends at {0, 0, -2} only to within rounding.
        bool exactEnd;
    };
    // Rotations to a target take the shorter way: from 0 to 270 is -90, so the half is 315. A tie
    // of 180 degrees goes positive, through 90. A start of -30 may read back as 330, yet going to
    // 30 must pass through 0. Turning by -0.25 from 30 passes -15, which is 345, and ends at -60,
    // which is 300. Scaling by 4 goes from 1 through 2.5 to 4.
    const Case cases[] = {
        {"move to one world axis", &Tweens::moveTo, {{"y", 2.0f}, {"time", 1.0f}, {"easetype", "linear"}},
         position, {}, {0, 1, 0}, {0, 2, 0}, true},
        {"keys in any case, ints for numbers", &Tweens::moveTo,
         {{"Y", 2}, {"TIME", 1}, {"EaseType", "LINEAR"}, {"LoopType", "none"}, {"Delay", 0}},
         position, {}, {0, 1, 0}, {0, 2, 0}, true},
        {"move to a position, default time", &Tweens::moveTo, {{"position", Vec3{2, 4, -6}}},
         position, {}, {1, 2, -3}, {2, 4, -6}, true},
        {"move by along the object's own axes", &Tweens::moveBy, {{"x", 2}},
         position, {0, 90, 0}, {0, 0, -1}, {0, 0, -2}, false},
        {"move add along the world axes", &Tweens::moveAdd, {{"x", 2}},
         position, {0, 90, 0}, {1, 0, 0}, {2, 0, 0}, true},
        {"rotate to degrees", &Tweens::rotateTo, {{"y", 90}}, euler, {}, {0, 45, 0}, {0, 90, 0}, true},
        {"rotate to goes the short way", &Tweens::rotateTo, {{"z", 270}}, euler, {}, {0, 0, 315}, {0, 0, 270}, true},
        {"rotate to the opposite goes positive", &Tweens::rotateTo, {{"Z", -180}},
         euler, {}, {0, 0, 90}, {0, 0, 180}, true},
        {"rotate to from read-back angles", &Tweens::rotateTo, {{"x", 30}},
         euler, {-30, 0, 0}, {0, 0, 0}, {30, 0, 0}, true},
        {"rotate by turns", &Tweens::rotateBy, {{"z", 0.25f}}, euler, {}, {0, 0, 45}, {0, 0, 90}, true},
        {"rotate by backwards", &Tweens::rotateBy, {{"Z", -0.25f}},
         euler, {0, 0, 30}, {0, 0, 345}, {0, 0, 300}, true},
        {"rotate add degrees", &Tweens::rotateAdd, {{"x", 30}}, euler, {}, {15, 0, 0}, {30, 0, 0}, true},
        {"scale to one axis", &Tweens::scaleTo, {{"x", 3}}, scale, {}, {2, 1, 1}, {3, 1, 1}, true},
        {"scale by multiplies", &Tweens::scaleBy, {{"y", 4}}, scale, {}, {1, 2.5f, 1}, {1, 4, 1}, true},
        {"scale add a vector", &Tweens::scaleAdd, {{"scale", Vec3{1, 1, 1}}},
         scale, {}, {1.5f, 1.5f, 1.5f}, {2, 2, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* o = world.create(c.name);
        o->transform().setLocalEulerAngles(c.startEuler);
        c.start(tweens, *o, c.args);
        world.advance(0.5);
        // Angles are compared round the circle, since an expected 0 may be read as just under 360.
        // Positions and scales are compared as plain numbers.
        if (c.read == euler) expectAngles(c.read(*o), c.mid);
        else expectNear(c.read(*o), c.mid);
        EXPECT_TRUE(tweens.isTweening(*o));
        world.advance(0.5);
        if (c.exactEnd) {
            EXPECT_EQ(c.read(*o), c.end);
        } else {
            expectNear(c.read(*o), c.end);
        }
        // The tween has to be gone in the same advance that brings it to its end, not one frame
        // later.
        EXPECT_FALSE(tweens.isTweening(*o));
    }
}

// The object moves from x = 0 to 1 in one second, so its x is the value of the curve itself. For
// example, easeOutQuad at a quarter is 1 - 0.75 * 0.75 = 0.4375, and easeInOutSine there is (1 -
// cos 45°) / 2, about 0.1464.
TEST_F(TweenTest, EaseCurvesAtQuarterAndMidpoint) {
    struct Case {
        const char* name;
        // May be a name, an Ease value or that value as an int; the easeInOutSine rows check that
        // the three forms give the same curve.
        TweenValue ease;
        float quarter;
        float mid;
    };
    const Case cases[] = {
        {"linear", "linear", 0.25f, 0.5f},
        {"easeInQuad", "easeInQuad", 0.0625f, 0.25f},
        {"easeOutQuad", "easeOutQuad", 0.4375f, 0.75f},
        {"easeInOutQuad", "easeInOutQuad", 0.125f, 0.5f},
        {"easeInCubic", "easeInCubic", 0.015625f, 0.125f},
        {"easeInSine", "easeInSine", 0.0761205f, 0.2928932f},
        {"easeOutSine", "easeOutSine", 0.3826834f, 0.7071068f},
        {"easeInOutSine", "easeInOutSine", 0.1464466f, 0.5f},
        {"easeInOutSine by value", Ease::InOutSine, 0.1464466f, 0.5f},
        {"easeInOutSine by number", int(Ease::InOutSine), 0.1464466f, 0.5f},
        {"easeOutExpo", "easeOutExpo", 0.8232233f, 0.96875f},
        {"unknown name falls back to linear", "wobbly", 0.25f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* o = world.create(c.name);
        tweens.moveTo(*o, {{"x", 1}, {"easetype", c.ease}});
        world.advance(0.25);
        EXPECT_NEAR(position(*o).x, c.quarter, 1e-5f);
        world.advance(0.25);
        EXPECT_NEAR(position(*o).x, c.mid, 1e-5f);
        world.advance(0.5);
        // The end is set to the target, not taken from the curve: easeOutExpo computed as 1 -
        // 2^(-10t) would stop at about 0.99902.
        EXPECT_EQ(position(*o).x, 1.0f);
    }
    // The unusable name is reported, but its tween still ran, as linear.
    EXPECT_TRUE(world.log().contains("Tween: \"easetype\" has a value it cannot use"));
}

// A whole turn begins and ends in the same orientation, so blending only between the two end
// rotations would show no movement. The tween has to run on the angle itself.
TEST_F(TweenTest, FullTurnsTurnAndEndExactly) {
    struct Case {
        float startZ;
        float turns;
        float quarterZ;
        float endZ;
    };
    // Quarter of the way: one turn back is -90, read as 270; one turn from 30 is 120; two turns
    // are 720 degrees, so a quarter is 180. At the end 390 reads as 30 and 720 as 0.
    const Case cases[] = {{0, 1, 90, 0}, {0, -1, 270, 0}, {30, 1, 120, 30}, {0, 2, 180, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.startZ << " by " << c.turns);
        Object* o = world.create("wheel");
        o->transform().setLocalEulerAngles({0, 0, c.startZ});
        Quat before = o->transform().rotation();
        tweens.rotateBy(*o, {{"z", c.turns}, {"time", 1}});
        world.advance(0.25);
        EXPECT_NEAR(o->transform().localEulerAngles().z, c.quarterZ, 1e-3f);
        world.advance(0.25);
        // Half way through a single turn it faces the other way: it really turns.
        if (c.turns == 1 || c.turns == -1) {
            EXPECT_NEAR(Quat::angle(before, o->transform().rotation()), 180, 0.01f);
        }
        world.advance(0.5);
        EXPECT_EQ(o->transform().localEulerAngles().z, c.endZ);
    }
}

// A lone "x" or "y" is a world value unless "islocal" is true, and the other axes keep what they
// had. Each case checks the result in both spaces.
TEST_F(TweenTest, SingleAxisIsWorldUnlessLocal) {
    struct Case {
        const char* name;
        Start start;
        TweenArgs args;
        bool rotation;
        Vec3 world;
        Vec3 local;
    };
    // The parent stands at {10, 5, 0} and the child at local x = 1, so world x = 12 means local 2,
    // while local x = 12 means world 22. With the parent turned 90 degrees, world 180 means local
    // 90, and local 180 means world 270.
    const Case cases[] = {
        {"move world x", &Tweens::moveTo, {{"x", 12}}, false, {12, 5, 0}, {2, 0, 0}},
        {"move world x, islocal false", &Tweens::moveTo, {{"x", 12}, {"islocal", false}}, false,
         {12, 5, 0}, {2, 0, 0}},
        {"move local x", &Tweens::moveTo, {{"x", 12}, {"islocal", true}}, false, {22, 5, 0}, {12, 0, 0}},
        {"rotate world y", &Tweens::rotateTo, {{"y", 180}}, true, {0, 180, 0}, {0, 90, 0}},
        {"rotate local y", &Tweens::rotateTo, {{"y", 180}, {"isLocal", true}}, true, {0, 270, 0}, {0, 180, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* parent = world.create("parent");
        parent->transform().setLocalPosition({10, 5, 0});
        if (c.rotation) parent->transform().setLocalEulerAngles({0, 90, 0});
        Object* child = world.create("child", parent);
        if (!c.rotation) child->transform().setLocalPosition({1, 0, 0});
        c.start(tweens, *child, c.args);
        world.advance(1);
        const Transform& t = child->transform();
        if (c.rotation) {
            expectAngles(t.eulerAngles(), c.world);
            expectAngles(t.localEulerAngles(), c.local);
        } else {
            expectNear(t.position(), c.world);
            expectNear(t.localPosition(), c.local);
        }
    }
}

// Game code may repeat the same request each frame. While that tween runs, a repeat must neither
// restart it, which would keep it from ever ending, nor add a second one. Once it has ended, the
// same request starts a new one, so three quarter turns make 270 degrees and three calls.
TEST_F(TweenTest, IdenticalRequestEveryFrameStepsOncePerTween) {
    Object* o = world.create("switch");
    Receiver* r = receiver(o);
    for (int frame = 0; frame < 48; ++frame) {
        tweens.rotateBy(*o, {{"z", 0.25f}, {"time", 0.25f}, {"oncomplete", "Done"}});
        world.step();
    }
    EXPECT_EQ(o->transform().localEulerAngles().z, 270.0f);
    EXPECT_EQ(r->calls, (Strings{"Done", "Done", "Done"}));
}

TEST_F(TweenTest, SameKindWithOtherArgumentsTakesOver) {
    Object* o = world.create("panel");
    Receiver* r = receiver(o);
    tweens.moveTo(*o, {{"y", 2}, {"oncomplete", "TakeText"}, {"oncompleteparams", Value("old")}});
    world.advance(0.5);
    tweens.moveTo(*o, {{"y", -2}, {"oncomplete", "TakeText"}, {"oncompleteparams", Value("new")}});
    world.advance(0.5);
    // The old tween had reached y = 1 after half a second. The new one goes from there to -2 in a
    // second, so its half is 1 - 1.5 = -0.5. The replaced tween must never report completion.
    EXPECT_NEAR(position(*o).y, -0.5f, 1e-5f);  // from where the old one left it
    world.advance(1);
    EXPECT_EQ(position(*o).y, -2.0f);
    EXPECT_EQ(r->calls, (Strings{"text new"}));
}

// Move, rotate and scale are separate kinds and do not replace each other on one object. All three
// end in the same advance, and their completions arrive in the order they were started.
TEST_F(TweenTest, OtherKindsRunSideBySide) {
    Object* o = world.create("lid");
    Receiver* r = receiver(o);
    tweens.moveTo(*o, {{"y", 2}, {"oncomplete", "TakeText"}, {"oncompleteparams", "move"}});
    tweens.rotateTo(*o, {{"z", 90}, {"oncomplete", "TakeText"}, {"oncompleteparams", "rotate"}});
    tweens.scaleTo(*o, {{"x", 2}, {"oncomplete", "TakeText"}, {"oncompleteparams", "scale"}});
    world.advance(1);
    EXPECT_EQ(position(*o), (Vec3{0, 2, 0}));
    EXPECT_EQ(euler(*o), (Vec3{0, 0, 90}));
    EXPECT_EQ(scale(*o), (Vec3{2, 1, 1}));
    EXPECT_EQ(r->calls, (Strings{"text move", "text rotate", "text scale"}));
}

TEST_F(TweenTest, CompletionReachesTheNamedMethodWithItsArgument) {
    // Created before the table, because its rows hold pointers to other and button.
    Object* mover = world.create("mover");
    Object* other = world.create("other");
    Object* button = world.create("button");
    Receiver* onMover = receiver(mover);
    Receiver* onOther = receiver(other);
    struct Case {
        const char* name;
        TweenArgs completion;
        // The calls expected on the moving object, and after it those on the other target. An
        // empty list also demands that nothing arrived in the wrong place.
        Strings mover;
        Strings other;
    };
    const Case cases[] = {
        {"no argument, default target", {{"oncomplete", "Done"}}, {"Done"}, {}},
        {"int", {{"oncomplete", "TakeInt"}, {"oncompleteparams", Value(3)}}, {"int 3"}, {}},
        {"int reaches a float", {{"oncomplete", "TakeFloat"}, {"oncompleteparams", Value(3)}}, {"float 3.000000"}, {}},
        {"plain int", {{"oncomplete", "TakeInt"}, {"oncompleteparams", 1}}, {"int 1"}, {}},
        {"text", {{"oncomplete", "TakeText"}, {"oncompleteparams", Value("INIT")}}, {"text INIT"}, {}},
        {"flag", {{"oncomplete", "TakeFlag"}, {"oncompleteparams", Value(true)}}, {"flag true"}, {}},
        {"object to another target",
         {{"oncomplete", "TakeObject"}, {"oncompletetarget", other}, {"oncompleteparams", Value(button)}},
         {}, {"object button"}},
        {"no method of that name", {{"oncomplete", "Nothing"}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        onMover->calls.clear();
        onOther->calls.clear();
        // A copy, since the table is const and each run adds its own goal and duration.
        TweenArgs args = c.completion;
        // One unit above the present height. The mover is shared and rises from case to case, so a
        // fixed goal would leave later cases with no distance to cover.
        args.push_back({"y", position(*mover).y + 1});
        args.push_back({"time", 0.25f});
        tweens.moveTo(*mover, args);
        world.advance(0.25);
        EXPECT_EQ(onMover->calls, c.mover);
        EXPECT_EQ(onOther->calls, c.other);
    }
}

TEST_F(TweenTest, DelayWaitsAndStartsFromTheValuesAtItsEnd) {
    Object* o = world.create("button");
    Receiver* r = receiver(o);
    tweens.moveTo(*o, {{"y", 2}, {"delay", 1}, {"oncomplete", "Done"}});
    world.advance(0.5);
    EXPECT_EQ(position(*o).y, 0.0f);
    EXPECT_TRUE(tweens.isTweening(*o));
    // Moved by hand during the delay. The start is read when the delay ends: one second later the
    // tween is half a second into its motion, at 1.5 between 1 and 2. A start taken at the request
    // would give 1.
    o->transform().setPosition({0, 1, 0});
    world.advance(1);
    EXPECT_NEAR(position(*o).y, 1.5f, 1e-5f);
    world.advance(0.5);
    EXPECT_EQ(position(*o).y, 2.0f);
    EXPECT_EQ(r->calls, (Strings{"Done"}));
}

TEST_F(TweenTest, LoopsRestartOrTurnBackAndNeverComplete) {
    struct Case {
        const char* loop;
        float at1_25;
        float at1_75;
    };
    // After 1.25 seconds the second pass is a quarter done. "loop" starts again from 0 and is at
    // 0.5, while "pingPong" is on its way back from 2 and is at 1.5. No easing is given, so these
    // numbers also fix linear as the default.
    const Case cases[] = {{"loop", 0.5f, 1.5f}, {"pingPong", 1.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        Object* o = world.create("dot");
        Receiver* r = receiver(o);
        tweens.moveTo(*o, {{"y", 2}, {"looptype", c.loop}, {"oncomplete", "Done"}});
        world.advance(1.25);
        EXPECT_NEAR(position(*o).y, c.at1_25, 1e-5f);
        world.advance(0.5);
        EXPECT_NEAR(position(*o).y, c.at1_75, 1e-5f);
        EXPECT_TRUE(tweens.isTweening(*o));
        EXPECT_TRUE(r->calls.empty());
    }
}

TEST_F(TweenTest, EndlessTurnKeepsTurning) {
    Object* gear = world.create("MainGear");
    tweens.rotateBy(*gear, {{"z", 1}, {"time", 10}, {"looptype", "loop"}, {"easetype", "linear"}});
    world.advance(15);
    EXPECT_NEAR(gear->transform().localEulerAngles().z, 180, 1e-3f);
    world.advance(12.5);
    EXPECT_NEAR(gear->transform().localEulerAngles().z, 270, 1e-3f);
}

TEST_F(TweenTest, TweensEndWithTheirObject) {
    struct Case {
        const char* name;
        // Does what should end the tween. It gets the world and both objects, and each case uses
        // what it needs.
        std::function<void(World&, Object& parent, Object& child)> end;
    };
    const Case cases[] = {
        {"deactivated", [](World&, Object&, Object& child) { child.setActive(false); }},
        {"parent deactivated", [](World&, Object& parent, Object&) { parent.setActive(false); }},
        {"stopped", [](World& w, Object&, Object& child) { w.tweens().stop(child); }},
        {"destroyed", [](World& w, Object&, Object& child) { w.destroy(&child); }},
    };
    // Completions go to a separate object that stays active in all the cases. A call that should
    // not happen is therefore recorded even when the child is inactive or destroyed.
    Object* watcher = world.create("watcher");
    Receiver* r = receiver(watcher);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* parent = world.create("parent");
        Object* child = world.create("child", parent);
        tweens.moveTo(*child, {{"y", 2}, {"oncomplete", "Done"}, {"oncompletetarget", watcher}});
        world.advance(0.5);
        c.end(world, *parent, *child);
        world.advance(1);
        EXPECT_FALSE(tweens.isTweening(*child));
        EXPECT_TRUE(r->calls.empty());
        // Made a std::string so that the text is compared; two const char pointers would compare
        // addresses. The checks below read the child's transform, so the destroyed case skips
        // them.
        if (c.name != std::string("destroyed")) {
            EXPECT_NEAR(child->transform().localPosition().y, 1, 1e-5f);
            // Both are switched back on, whichever of them was off. The child must stay at y = 1,
            // where the tween was cut off half way to 2.
            parent->setActive(true);
            child->setActive(true);
            world.advance(1);
            EXPECT_NEAR(child->transform().localPosition().y, 1, 1e-5f);  // nothing resumes
        }
    }
}

TEST_F(TweenTest, PathsPassThroughTheirPoints) {
    Object* holder = world.create("paths");
    auto* path = holder->add<TweenPath>();
    path->pathName = "MovePath";
    // The object starts at the origin, which serves as a point before these three. That makes
    // three stretches, and with a time of 3 one node is reached per second.
    path->nodes = {{1, 0, 0}, {2, 0, 0}, {2, 0, 2}};
    struct Case {
        const char* name;
        Start start;
        // Either the name of a path or its points. The table is built after the TweenPath is
        // filled in, because its last row looks the points up by name.
        TweenValue path;
    };
    const Case cases[] = {
        {"move to with a path name", &Tweens::moveTo, "MovePath"},
        {"along a path by name", &Tweens::moveAlongPath, "MovePath"},
        {"along the path's points", &Tweens::moveTo, tweens.pathNodes("MovePath")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* spark = world.create("spark");
        Receiver* r = receiver(spark);
        c.start(tweens, *spark, {{"path", c.path}, {"time", 3}, {"oncomplete", "Done"}});
        world.advance(1);  // the start is the first point, so each node takes a third
        expectNear(position(*spark), {1, 0, 0});
        world.advance(1);
        expectNear(position(*spark), {2, 0, 0});
        world.advance(0.5);
        // Half way through the last stretch only a lower bound is checked, so the test does not
        // fix the exact shape of the curve between nodes.
        EXPECT_GT(position(*spark).z, 0.5f);
        world.advance(0.5);
        EXPECT_EQ(position(*spark), (Vec3{2, 0, 2}));
        EXPECT_EQ(r->calls, (Strings{"Done"}));
    }
}

// An unknown path name is logged and starts nothing: the object stays put, no tween remains, and
// the completion is not called. Code that waits for "oncomplete" would wait for good here.
TEST_F(TweenTest, UnknownPathIsLoggedAndNeverCompletes) {
    Object* spark = world.create("spark");
    Receiver* r = receiver(spark);
    tweens.moveTo(*spark, {{"path", "Nowhere"}, {"oncomplete", "Done"}});
    world.advance(2);
    EXPECT_TRUE(world.log().contains("Tween path not found: Nowhere"));
    EXPECT_EQ(position(*spark), Vec3::zero());
    EXPECT_TRUE(r->calls.empty());
    EXPECT_FALSE(tweens.isTweening(*spark));
}

}  // namespace
