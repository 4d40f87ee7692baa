/*
 * Drives the turning and sliding props that the boxes share (door hinges, a key disc, a hex bolt,
 * a lid, slides) and checks how they answer. A base fixture holds a world with an overhead camera;
 * the fixtures built on it each add one kind of prop, and the bolt's fixture extends the disc's.
 * Table points are turned into pixels and injected as pointer moves and button changes, with a
 * world step after each. Outcomes are read from component fields, transforms and the messages a
 * recording component heard. Where the pointer is not the point of a test, it sets fields or calls
 * a trigger handler directly.
 */
#include <cmath>
#include <type_traits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boxes/BoxComponents.h"
#include "boxes/shared/DSCR.h"
#include "boxes/shared/HexBoltScript.h"
#include "boxes/shared/KeySpinScript.h"
#include "boxes/shared/SafeBoxDoor.h"
#include "boxes/shared/mouseDrag_x_axis.h"
#include "boxes/shared/mouseDrag_y_axis.h"
#include "boxes/shared/y_axis_drag.h"
#include "boxes/stage12/box00/Level_1.h"
#include "boxes/stage12/box02/Level_3.h"
#include "boxes/stage12/box04/Level_4.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "shell/InventoryScript.h"
#include "shell/ShellComponents.h"

namespace {

// Records the messages props send.
class Listener : public Component {
public:
    // Kept in order of arrival, repeats included, so comparing it with a one-entry list proves
    // both which message came and that it came once.
    std::vector<std::string> heard;

    void BoxOpen() { heard.push_back("BoxOpen"); }
    void LockOpened() { heard.push_back("LockOpened"); }
    void UnlockBox() { heard.push_back("UnlockBox"); }
    void PressOnShtift() { heard.push_back("PressOnShtift"); }

    // Messages are matched to handlers by the names bound here, so a new handler needs a line here
    // as well as its method.
    static void bind(Binder<Listener>& b) {
        b.method("BoxOpen", &Listener::BoxOpen);
        b.method("LockOpened", &Listener::LockOpened);
        b.method("UnlockBox", &Listener::UnlockBox);
        b.method("PressOnShtift", &Listener::PressOnShtift);
    }
};

// A camera 10 above a table at y = 0, looking straight down: screen up is world +z,
// screen right world +x.
class SharedProps : public ::testing::Test {
protected:
    // Component types are registered before the fixture builds objects with them. The 90 degree
    // pitch points the camera down world y, and the pixel arithmetic in the tests depends on that
    // view.
    SharedProps() {
        registerShellComponents();
        registerBoxComponents();
        registry().add<Listener>("PropListener");
        Object* cam = world.create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setLocalPosition({0, 10, 0});
        cam->transform().setLocalEulerAngles({90, 0, 0});
        cam->add<Camera>();
    }

    // The stand-in for a box controller that is not built yet; null once the real one is.
    Object& box(const char* name, Vec3 at, Vec3 size, Object* parent = nullptr) {
        // `at` is local to `parent`, so it is a world position only when no parent is given. The
        // collider is what the pointer can hit; tests fetch it back through get<BoxCollider>().
        Object* o = world.create(name, parent);
        o->transform().setLocalPosition(at);
        o->add<BoxCollider>()->size = size;
        return *o;
    }
    // Stands far from the table so that it never lies under the pointer. Tests switch its collider
    // on to block the props and off to let the pointer through.
    Object& blocker() {
        Object& o = box("BLOCKER", {100, 0, 100}, {1, 1, 1});
        o.get<BoxCollider>()->isTrigger = true;
        return o;
    }
    // Drops the depth and keeps the pixel, in the same coordinates that injectMouseMove takes.
    Vec2 screenOf(Vec3 p) {
        Vec3 s = Camera::main(world)->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    // Steps once per move, so a prop sees each pointer position in a frame of its own.
    void moveTo(Vec2 p) {
        world.input().injectMouseMove(p);
        world.step();
    }
    // The move gets its own frame before the button goes down, so the pointer already rests on the
    // target when the press is seen. The button then stays down until release().
    void press(Vec2 p) {
        moveTo(p);
        world.input().injectMouseButton(0, true);
        world.step();
    }
    void release() {
        world.input().injectMouseButton(0, false);
        world.step();
    }
    // Neither presses nor releases. `from` itself is not sent, since i starts at 1, and the last
    // move lands on `to`: 100 pixels in 8 steps gives 12.5, 25 and so on up to 100. Pass the point
    // where the pointer already is as `from`, or the first move will jump.
    void dragTo(Vec2 from, Vec2 to, int steps = 8) {
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (float(i) / float(steps)));
    }
    static bool colliderOn(Object& o) { return o.get<BoxCollider>()->enabled(); }

    World world;
};

// ---- door hinges ----

struct SafeDoorAxis {
    using Door = SafeBoxDoor;
    // `at` puts an angle on the axis this door turns about and `of` reads it back from the same
    // component, so the shared tests can speak of one plain angle. Here it is z.
    static Vec3 at(float a) { return {0, 0, a}; }
    static float of(Vec3 e) { return e.z; }
};
// The same pair for the door that turns about y. The two functions must use the same component, or
// the tests would set one angle and read another.
struct KeyDoorAxis {
    using Door = DSCR;
    static Vec3 at(float a) { return {0, a, 0}; }
    static float of(Vec3 e) { return e.y; }
};

// Written once for both door types, with Axis supplying what differs. Because the base depends on
// a template parameter, the typed tests have to reach members through `this->`.
template <class Axis>
class DoorHinge : public SharedProps {
protected:
    using Door = typename Axis::Door;

    // The door starts at its upper limit, 40, with 30 degrees of travel down to 10. Limits and Box
    // are set before the step, so the door's first frame already has them. The root stands off at
    // 50, 50 and carries the listener, because the door reports to its Box.
    DoorHinge() {
        doorObject = &box("Door", {0, 0, 0}, {40, 0.1f, 40});
        doorObject->transform().setLocalEulerAngles(Axis::at(40));
        door = doorObject->template add<Door>();
        door->min = 10;
        door->max = 40;
        root = &box("b2", {50, 0, 50}, {1, 1, 1});
        listener = root->template add<Listener>();
        door->Box = root;
        world.step();
    }
    float angle() { return Axis::of(doorObject->transform().localEulerAngles()); }
    // The screen point at the pointer's radius about the pivot, turned by `radians` from `from`.
    Vec2 turned(Vec2 from, float radians) {
        // atan2 takes x first here, so the angle is measured from screen up and grows clockwise,
        // and sin and cos swap places to match. With d = (0, 100) the angle is 0, and a quarter
        // turn gives (100, 0), to the right. The pivot is the door's own v2Axis, so the tests call
        // this after the press.
        Vec2 d = from - door->v2Axis;
        float a = std::atan2(d.x, d.y) + radians;
        return door->v2Axis + Vec2{std::sin(a), std::cos(a)} * d.length();
    }

    Object* doorObject = nullptr;
    Door* door = nullptr;
    Object* root = nullptr;
    Listener* listener = nullptr;
};

using DoorAxes = ::testing::Types<SafeDoorAxis, KeyDoorAxis>;
// Each typed test below runs once per door type, with a fresh fixture every time.
TYPED_TEST_SUITE(DoorHinge, DoorAxes);

// The message carries an int while the limit is compared as a float, so this covers the conversion
// on the way to the handler.
TYPED_TEST(DoorHinge, IntegerLimitMessageSetsTheWholeNumber) {
    this->doorObject->sendMessage("ApplyMaxValue", 87);
    EXPECT_EQ(this->door->max, 87.0f);
}

TYPED_TEST(DoorHinge, FollowsTheCircularDragWithinItsLimits) {
    Vec2 start{300, 600};
    this->press(start);
    // Turning the pointer clockwise about the pivot closes the angle.
    Vec2 part = this->turned(start, 20 * mathf::deg2rad);
    this->dragTo(start, part);
    this->world.step();
    // 20 degrees clockwise takes 40 down to 20, still short of the lower limit of 10, so the door
    // stays unopened. The tolerance allows for the trip through pixels and trigonometry.
    EXPECT_NEAR(this->angle(), 20, 0.01f);
    EXPECT_FALSE(this->door->dOpened);
    // The other way it stops at the upper limit.
    Vec2 back = this->turned(start, -10 * mathf::deg2rad);
    // 10 degrees the other way from the start would make 50. The clamp holds it at exactly 40,
    // hence the strict comparison below.
    this->dragTo(part, back);
    this->world.step();
    EXPECT_EQ(this->angle(), 40);
    this->release();
    EXPECT_TRUE(this->listener->heard.empty());
}

TYPED_TEST(DoorHinge, BroughtToItsLowerLimitItOpensOnce) {
    Object& key = this->box("Key", {30, 0, 30}, {1, 1, 1});
    key.get<BoxCollider>()->setEnabled(false);
    // The discarded branch is not instantiated for SafeBoxDoor, so that type needs no Key member.
    if constexpr (std::is_same_v<typename TestFixture::Door, DSCR>) this->door->Key = &key;

    Vec2 start{300, 600};
    this->press(start);
    // 45 degrees from 40 would end at -5, well past the lower limit, so the door must stop at 10
    // and open there.
    Vec2 past = this->turned(start, 45 * mathf::deg2rad);
    this->dragTo(start, past);
    this->world.step();
    EXPECT_TRUE(this->door->dOpened);
    EXPECT_EQ(this->angle(), 10);
    EXPECT_FALSE(this->colliderOn(*this->doorObject));
    EXPECT_EQ(this->listener->heard, std::vector<std::string>{"BoxOpen"});
    // The doors part ways once open. DSCR lowers min to 0, turns on the key's collider and stays
    // enabled; SafeBoxDoor sets min to 1 and disables itself, and the key it was never given stays
    // off. The lowered min must not let the angle slip below 10.
    if constexpr (std::is_same_v<typename TestFixture::Door, DSCR>) {
        EXPECT_EQ(this->door->min, 0);
        EXPECT_TRUE(this->colliderOn(key));
        EXPECT_TRUE(this->door->enabled());
    } else {
        EXPECT_EQ(this->door->min, 1);
        EXPECT_FALSE(this->colliderOn(key));
        EXPECT_FALSE(this->door->enabled());
    }
    // Later drags do not move it, and it does not open again.
    this->dragTo(past, start);
    this->release();
    EXPECT_EQ(this->angle(), 10);
    EXPECT_EQ(this->listener->heard.size(), 1u);
}

// ---- spinning discs ----

// A key disc over the table: its hit area at the pivot, and the table around it.
class KeyDisc : public SharedProps {
protected:
    // The hit area lies half a unit above the table, so a ray from the camera meets it first
    // inside its 4 by 4 square and meets the table outside it. The spin component sits on an
    // object of its own and moves the disc through pointers, which are set before the first step.
    KeyDisc() {
        box("Table", {0, -0.5f, 0}, {40, 0.1f, 40});
        box("KeyHitArea", {0, 0, 0}, {4, 0.1f, 4});
        dummy = world.create("Dummy");
        disc = world.create("Disc");
        key = world.create("Key");
        root = world.create("b3");
        listener = root->add<Listener>();
        spin = world.create("Spin")->add<KeySpinScript>();
        spin->dummyPointer = dummy;
        spin->disc = disc;
        spin->Key = key;
        spin->base = root;
        world.step();
    }
    // A point on a circle of 1.5 around the pivot, `degrees` clockwise from screen up.
    Vec2 onCircle(float degrees) {
        // Sine goes to x and cosine to z because the angle runs clockwise from screen up: 0 is (0,
        // 0, 1.5) and 90 is (1.5, 0, 0). The radius stays below the hit area's half size of 2, so
        // the whole circle lies on it.
        float r = degrees * mathf::deg2rad;
        return screenOf({1.5f * std::sin(r), 0, 1.5f * std::cos(r)});
    }
    // Starts one step past `from`, where the pointer is expected to be already, so circle(0, 120)
    // sends 10, 20 and so on to 120. A span that is not a multiple of `step` ends short of `to`.
    // Steps must stay well under 180 degrees, or the short way round would be the wrong way.
    void circle(float from, float to, float step = 10) {
        for (float a = from + step; a <= to; a += step) moveTo(onCircle(a));
    }
    // Counts by target angles alone, without a grab.
    void target(float degrees) {
        spin->temper = degrees;
        world.step();
    }

    Object* dummy = nullptr;
    Object* disc = nullptr;
    Object* key = nullptr;
    Object* root = nullptr;
    Listener* listener = nullptr;
    KeySpinScript* spin = nullptr;
};

// Going from 90 to 300 is 210 forward or 150 back, so the short way gives 90 - 150 = -60, held at
// 0. What was cut off is not owed later: the next 160 forward gives 160, not 100.
TEST_F(KeyDisc, CountsEachStepTheShortWayAndClampsIt) {
    spin->SetToMin();
    const struct {
        float target, count;
    } steps[] = {
        {100, 100}, {250, 250},  // forward
        {200, 200},              // back
        {90, 90},                // 110 back, not 250 forward
        {300, 0},                // 150 back below zero stays at zero
        {100, 160},              // 160 forward from the unwrapped -60
        {50, 110},
    };
    for (auto s : steps) {
        SCOPED_TRACE(s.target);
        target(s.target);
        EXPECT_EQ(spin->rotationDegreeCount, s.count);
    }
    EXPECT_FALSE(spin->LockOpened);
}

// The third target brings the count to 270 and opens the lock. The last two go on forward by 90
// each, yet the count stays put and no second message is sent.
TEST_F(KeyDisc, ReachingTheLimitOpensTheLockOnce) {
    spin->SetToMin();
    for (float t : {90.f, 180.f, 270.f, 0.f, 90.f}) target(t);
    EXPECT_EQ(spin->rotationDegreeCount, 270);
    EXPECT_TRUE(spin->LockOpened);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"LockOpened"});
}

TEST_F(KeyDisc, ReleaseSnapsByTheLastAngle) {
    const struct {
        float last, count, expectCount, expectLast;
    } cases[] = {
        {-20, 0, 0, 0},          // below zero: back to the start
        {150, 150, 150, 150},    // in between: kept
        {269.5f, 200, 270, 270},  // past 269: to the limit
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.last);
        spin->lastRotation = c.last;
        spin->temper = c.last;
        spin->rotationDegreeCount = c.count;
        spin->mouseIsUp = false;
        world.step();
        EXPECT_TRUE(spin->mouseIsUp);
        EXPECT_EQ(spin->rotationDegreeCount, c.expectCount);
        EXPECT_EQ(spin->lastRotation, c.expectLast);
    }
    EXPECT_FALSE(spin->LockOpened);
    world.step();
    EXPECT_TRUE(spin->LockOpened);  // the snap to the limit opens it a frame later
}

TEST_F(KeyDisc, AClockwiseGrabTurnsTheDiscToTheCount) {
    spin->SetToMin();
    press(onCircle(0));
    EXPECT_FALSE(spin->mouseIsUp);
    circle(0, 120);
    world.step();
    EXPECT_EQ(spin->Zone, "KeyHitArea");
    EXPECT_NEAR(spin->rotationDegreeCount, 120, 1);
    // Strict equality, because the disc shows the count itself; only the count has the pixel error
    // allowed for above.
    EXPECT_EQ(disc->transform().localEulerAngles().y, spin->rotationDegreeCount);
    // Going on to 300 passes the limit of 270 with the button still held from the first press.
    circle(120, 300);
    world.step();
    EXPECT_TRUE(spin->LockOpened);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"LockOpened"});
    // Once open the disc no longer follows.
    float shown = disc->transform().localEulerAngles().y;
    circle(300, 340);
    world.step();
    EXPECT_EQ(disc->transform().localEulerAngles().y, shown);
    release();
}

TEST_F(KeyDisc, LeavingTheHitAreaEndsTheGrabWithoutSnapping) {
    spin->SetToMin();
    press(onCircle(0));
    circle(0, 90);
    world.step();
    float before = spin->rotationDegreeCount;
    // This point is outside the hit area's half size of 2. The button is still down, so mouseIsUp
    // turns true here because the pointer left, not because of a release.
    moveTo(screenOf({5, 0, 5}));  // over the table
    world.step();
    EXPECT_TRUE(spin->mouseIsUp);
    EXPECT_EQ(spin->Zone, "Table");
    EXPECT_EQ(spin->rotationDegreeCount, before);
    // Coming back elsewhere on the circle takes fresh offsets: no jump.
    moveTo(onCircle(200));
    world.step();
    world.step();
    // The pointer came back about 110 degrees further round than where the grab ended, yet none of
    // that is counted. The 40 degrees turned from here on are.
    EXPECT_NEAR(spin->rotationDegreeCount, before, 1);
    circle(200, 240);
    world.step();
    EXPECT_NEAR(spin->rotationDegreeCount, before + 40, 1);
    release();
}

// Each row applies one obstacle with the other absent, so either must be enough alone. The release
// closing each pass lets the next press count as a new one.
TEST_F(KeyDisc, IgnoresThePointerWhileBlockedOrWithoutTheKey) {
    Object& block = blocker();
    const struct {
        const char* name;
        bool blocked, keyShown;
    } cases[] = {{"blocker on", true, true}, {"key absent", false, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        block.get<BoxCollider>()->setEnabled(c.blocked);
        key->setActive(c.keyShown);
        spin->SetToMin();
        press(onCircle(0));
        circle(0, 90);
        world.step();
        EXPECT_TRUE(spin->mouseIsUp);
        EXPECT_EQ(spin->rotationDegreeCount, 0);
        release();
    }
}

// Reuses the disc's scene with the bolt in charge. The key's own spin component is disabled so
// that it does not drive the same dummy and disc, and the hit area is renamed before the bolt
// looks it up. The drawer's collider starts off so that a test can see the bolt turn it on.
class HexBolt : public KeyDisc {
protected:
    HexBolt() {
        world.findAny("KeyHitArea")->setName("HexHitArea");
        drawer = &box("Drawer", {20, 0, 20}, {1, 1, 1});
        drawer->get<BoxCollider>()->setEnabled(false);
        drawerListener = drawer->add<Listener>();
        boltObject = &box("Bolt", {0, 0.2f, 0}, {0.5f, 0.5f, 0.5f});
        bolt = boltObject->add<HexBoltScript>();
        bolt->dummyPointer = dummy;
        bolt->disc = disc;
        bolt->Key = key;
        bolt->HitArea = world.findAny("HexHitArea")->get<BoxCollider>();
        bolt->FinalBox = drawer->get<BoxCollider>();
        spin->setEnabled(false);
        world.step();
    }
    void boltTarget(float degrees) {
        bolt->temper = degrees;
        world.step();
    }

    Object* drawer = nullptr;
    Listener* drawerListener = nullptr;
    Object* boltObject = nullptr;
    HexBoltScript* bolt = nullptr;
};

TEST_F(HexBolt, FiveTurnsUnlockTheDrawer) {
    bolt->SetToMin();
    // Steps of 100 stay under half a turn, so each counts forward even across zero: 300 to
    // fmod(400, 360) = 40 is 260 back or 100 forward. Eighteen such steps make 1800, which is five
    // turns.
    for (float t = 100; t <= 1800; t += 100) boltTarget(std::fmod(t, 360));
    EXPECT_EQ(bolt->rotationDegreeCount, 1800);
    EXPECT_TRUE(bolt->LockOpened);
    EXPECT_FALSE(bolt->HitArea->enabled());
    EXPECT_TRUE(drawer->get<BoxCollider>()->enabled());
    EXPECT_EQ(drawerListener->heard, std::vector<std::string>{"UnlockBox"});
    EXPECT_TRUE(world.log().contains("LockOpened"));
}

// Going from 40 to 300 is 100 back the short way, so it reads "Left" although the target number
// grew and the count stops at 0. A repeated target moves nothing and clears the direction.
TEST_F(HexBolt, TellsWhichWayTheCountMoved) {
    bolt->SetToMin();
    const struct {
        float target;
        const char* direction;
    } steps[] = {{100, "Right"}, {100, ""}, {40, "Left"}, {300, "Left"}, {300, ""}};
    for (auto s : steps) {
        SCOPED_TRACE(s.target);
        boltTarget(s.target);
        EXPECT_EQ(bolt->MovingDirection, s.direction);
    }
}

TEST_F(HexBolt, RisesWithTheCountWithinItsTravel) {
    // The height given to the bolt in the fixture; the travel checked below is measured from it.
    EXPECT_EQ(bolt->hexStartY, 0.2f);
    bolt->SetToMin();
    press(onCircle(0));
    // While the bolt is being turned, its hit area is on and its own collider is off.
    EXPECT_TRUE(bolt->HitArea->enabled());
    EXPECT_FALSE(colliderOn(*boltObject));
    circle(0, 180);
    world.step();
    EXPECT_GT(bolt->rotationDegreeCount, 170);
    // A count of 180 lifts the bolt by 180 / 120000 = 0.0015, so its height becomes 0.2015. Even
    // the full 1800 adds just 0.015, far inside the 0.1 of travel, which is why the limits are
    // tested by moving the bolt by hand.
    EXPECT_EQ(bolt->hexRot, bolt->rotationDegreeCount / 120000);
    EXPECT_FLOAT_EQ(boltObject->transform().localPosition().y, 0.2f + bolt->hexRot);
    release();
    // Pushed out of its travel, it is put back within it.
    boltObject->transform().setLocalPosition({0, 5, 0});
    world.step();
    EXPECT_EQ(boltObject->transform().localPosition().y, 0.2f + 0.1f);
    boltObject->transform().setLocalPosition({0, -5, 0});
    world.step();
    EXPECT_EQ(boltObject->transform().localPosition().y, 0.2f);
}

// ---- lid drag ----

class LidDrag : public SharedProps {
protected:
    // A lid on the root `rootName`, tilted a little about x.
    void makeLid(const char* rootName) {
        // The lid picks the level to read its flags from by the root's name, so the name must suit
        // the level a test adds. That level is added after this call, when the lid has already
        // been stepped once.
        root = world.create(rootName);
        lidObject = &box("Lid", {0, 0, 0}, {4, 0.2f, 4});
        start = Quat::euler(10, 0, 0);
        lidObject->transform().setLocalRotation(start);
        lid = lidObject->add<y_axis_drag>();
        lid->Box = root;
        lid->dragSpeed = 0.002f;
        // The limits are values of the quaternion's x component, not degrees: a tilt of 10 degrees
        // gives sin(5°), about 0.087, and that is the lowest the lid may go.
        lid->minY = start.x;
        lid->maxY = 0.4f;
        world.step();
    }
    Quat rotation() { return lidObject->transform().localRotation(); }

    Object* root = nullptr;
    Object* lidObject = nullptr;
    y_axis_drag* lid = nullptr;
    Quat start;
};

// The flag lives on the level, and the lid copies it during a step, hence the step between setting
// it and checking the lid.
TEST_F(LidDrag, LiftsOnlyBetweenPreOpenAndOpenAndSpringsBack) {
    makeLid("b1");
    auto* level = root->add<Level_1>();
    Vec2 from = screenOf({0, 0, 0});
    press(from);
    dragTo(from, from + Vec2{0, 100});
    EXPECT_EQ(rotation(), start);  // not pre-opened yet
    release();

    level->boxPreOpened = true;
    world.step();
    EXPECT_TRUE(lid->boxPreOpened);
    Quat before = rotation();
    press(from);
    dragTo(from, from + Vec2{0, 100});
    Quat lifted = rotation();
    // 100 pixels at 0.002 add 0.2 to x, from about 0.087 to 0.287. The drag writes x alone, so y,
    // z and w must come through unchanged.
    EXPECT_NEAR(lifted.x, before.x + 0.2f, 1e-5f);
    EXPECT_EQ(lifted.y, before.y);
    EXPECT_EQ(lifted.z, before.z);
    EXPECT_EQ(lifted.w, before.w);
    // Another 200 pixels would add 0.4 and reach about 0.687, so the lid stops at maxY.
    dragTo(from + Vec2{0, 100}, from + Vec2{0, 300});
    EXPECT_EQ(rotation().x, 0.4f);
    release();
    EXPECT_TRUE(lid->restoreRotation);
    world.advance(5);
    EXPECT_FALSE(lid->restoreRotation);
    EXPECT_TRUE(Quat::approxEqual(rotation(), start));
}

TEST_F(LidDrag, SpringBackStopsTheMomentTheBoxOpens) {
    makeLid("b1");
    auto* level = root->add<Level_1>();
    level->boxPreOpened = true;
    world.step();
    Vec2 from = screenOf({0, 0, 0});
    press(from);
    dragTo(from, from + Vec2{0, 300});
    release();
    // One step lets the spring-back begin before the box opens. The last check, that the held
    // rotation is not the start, shows the lid was stopped on its way and had not simply arrived.
    world.step();
    level->boxOpened = true;
    world.step();
    Quat held = rotation();
    world.advance(2);
    EXPECT_EQ(rotation(), held);
    EXPECT_FALSE(Quat::approxEqual(held, start));
}

TEST_F(LidDrag, AnUnknownRootCopiesNoFlags) {
    makeLid("b9");
    // Set on the lid itself, with no level to copy from. If the step did copy flags, this one
    // would be lost and the lid would not lift.
    lid->boxPreOpened = true;
    world.step();
    EXPECT_TRUE(lid->boxPreOpened);
    Vec2 from = screenOf({0, 0, 0});
    press(from);
    dragTo(from, from + Vec2{0, 100});
    release();
    EXPECT_GT(rotation().x, start.x);
}

TEST_F(LidDrag, ReachingTheEndPointOpensBoxFour) {
    makeLid("b5");
    auto* level = root->add<Level_4>();
    // Both colliders share position and size, so the name alone decides which one opens the box.
    Object& wrong = box("startPoint", {30, 0, 0}, {1, 1, 1});
    Object& end = box("endPoint", {30, 0, 0}, {1, 1, 1});
    lid->onTriggerEnter(*wrong.get<BoxCollider>());
    EXPECT_FALSE(level->boxOpened);
    lid->onTriggerEnter(*end.get<BoxCollider>());
    EXPECT_TRUE(level->boxOpened);
}

// ---- slide drags ----

TEST_F(SharedProps, TheBoltSlidesOnlyOncePressedAndNotWhileBlocked) {
    Object* root = world.create("b3");
    auto* level = root->add<Level_3>();
    Object& boltObject = box("Shtift", {0, 0, 0}, {1, 0.2f, 1});
    auto* bolt = boltObject.add<mouseDrag_x_axis>();
    bolt->Box = root;
    bolt->minX = -0.5f;
    bolt->maxX = 0.5f;
    bolt->dragSpeed = 0.01f;
    Object& block = blocker();
    block.get<BoxCollider>()->setEnabled(false);
    world.step();

    // The rows build on each other: the bolt keeps its place from one to the next. 30 pixels at
    // 0.01 move it to 0.3 in the second row, and the later rows expect it to stay there.
    const struct {
        const char* name;
        bool pressed, released, blocked;
        float x;
    } cases[] = {
        {"not pressed", false, false, false, 0},
        {"pressed", true, false, false, 0.3f},
        {"blocked", true, false, true, 0.3f},
        {"released", true, true, false, 0.3f},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        level->shtiftPressed = c.pressed;
        level->shtiftReleased = c.released;
        block.get<BoxCollider>()->setEnabled(c.blocked);
        world.step();
        // Taken afresh in each pass, because the press has to land on the bolt where it now
        // stands.
        Vec2 from = screenOf(boltObject.transform().position());
        press(from);
        dragTo(from, from + Vec2{30, 0});
        release();
        EXPECT_NEAR(boltObject.transform().position().x, c.x, 1e-4f);
    }
    level->shtiftReleased = false;
    block.get<BoxCollider>()->setEnabled(false);
    world.step();
    Vec2 from = screenOf(boltObject.transform().position());
    press(from);
    // 300 pixels would carry it from 0.3 to 3.3, so it stops at maxX.
    dragTo(from, from + Vec2{300, 0});
    release();
    EXPECT_EQ(boltObject.transform().position().x, 0.5f);
}

TEST_F(SharedProps, TappingTheBoltPressesItOnceTheLockIsOpen) {
    Object* root = world.create("b3");
    auto* level = root->add<Level_3>();
    Object& boltObject = box("Shtift", {0, 0, 0}, {1, 0.2f, 1});
    boltObject.add<mouseDrag_x_axis>()->Box = root;
    level->Shtift = world.create("BoltModel");  // what the controller moves
    world.step();
    Vec2 at = screenOf({0, 0, 0});
    press(at);
    release();
    world.advance(1);
    EXPECT_FALSE(level->shtiftPressed);
    // The same tap is repeated with just this flag changed, so the lock alone accounts for the
    // different result.
    level->lockOpened = true;
    press(at);
    release();
    world.advance(1);
    EXPECT_TRUE(level->shtiftPressed);
}

TEST_F(SharedProps, TheRaisedPartGoesIntoTheInventoryAtItsEndPoint) {
    Object* gui = world.create("GUI");
    auto* sound = gui->add<AudioSource>();
    sound->clip = world.assets().get<AudioClip>("pickup");
    auto* inventory = world.create("Inventory")->add<InventoryScript>();
    Object& part = box("sh_part", {0, 0, 0}, {1, 0.2f, 1});
    auto* slide = part.add<mouseDrag_y_axis>();
    slide->Inventory = &inventory->object();
    slide->shtiftPressed = true;
    slide->minY = 0;
    slide->maxY = 0.3f;
    slide->dragSpeed = 0.01f;
    world.step();
    // No test line assigns GUI; the slide finds it by itself once the world is stepped.
    EXPECT_EQ(slide->GUI, gui);

    // Screen up is world +z here; the slide follows the pointer's y onto world y.
    Vec2 from = screenOf({0, 0, 0});
    press(from);
    dragTo(from, from + Vec2{0, 10});
    EXPECT_NEAR(part.transform().position().y, 0.1f, 1e-4f);
    // The remaining 90 pixels would lift the part from 0.1 to 1.0, so it stops at maxY.
    dragTo(from + Vec2{0, 10}, from + Vec2{0, 100});
    release();
    EXPECT_EQ(part.transform().position().y, 0.3f);

    Object& other = box("end_point", {5, 0, 5}, {1, 1, 1});
    slide->onTriggerEnter(*other.get<BoxCollider>());
    EXPECT_TRUE(part.activeSelf());
    Object& end = box("end_point_sh", {5, 0, 5}, {1, 1, 1});
    // The name has to match in full: "end_point" above left the part in place. Here the part is
    // hidden, listed in the inventory under its object name, and the GUI's sound plays.
    slide->onTriggerEnter(*end.get<BoxCollider>());
    EXPECT_FALSE(part.activeSelf());
    EXPECT_EQ(inventory->Inventory, (std::vector<std::string>{"", "", "", "sh_part"}));
    EXPECT_TRUE(sound->isPlaying());
}

}  // namespace
