/*
 * Feeds touches and mouse input into a World, steps it, and compares the exact order of the calls
 * that come out. Components append a line to one shared trace when they are called, and take()
 * hands over those lines and empties the trace, so an expectation covers what happened since the
 * last take(). The first fixture builds screen elements, a camera and boxes in code to test
 * stacking, clicks, drags, several pointers and collider hooks. The second writes a scene file
 * with event bindings and opens it, to test how arguments are read and how events climb to a
 * parent.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/Camera.h"
#include "engine/EventBindings.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/PointerEvents.h"
#include "engine/UiEventHandler.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"
#include "engine/World.h"

namespace {

// Shared by the components of both fixtures, so it keeps the order of calls across objects. It
// outlives a single test, which is why the fixtures' constructors clear it.
std::vector<std::string> trace;

// Takes bound calls of every argument kind.
class Receiver : public Component {
public:
    void Hit() { trace.push_back("Hit"); }
    void Flag(bool v) { trace.push_back(std::string("Flag ") + (v ? "true" : "false")); }
    void Count(int v) { trace.push_back("Count " + std::to_string(v)); }
    // std::to_string writes six decimals, so 0.5 is traced as "Amount 0.500000" and a whole 3 as
    // "Amount 3.000000".
    void Amount(float v) { trace.push_back("Amount " + std::to_string(v)); }
    void Word(std::string v) { trace.push_back("Word " + v); }
    // A null object is traced as "null" and not dereferenced, so a binding that passes none would
    // show up in the comparison.
    void Thing(Object* v) { trace.push_back("Thing " + (v ? v->name() : std::string("null"))); }
    // A binding finds its method by these strings. "Missing", used in a test below, is
    // deliberately not among them.
    static void bind(Binder<Receiver>& b) {
        b.method("Hit", &Receiver::Hit);
        b.method("Flag", &Receiver::Flag);
        b.method("Count", &Receiver::Count);
        b.method("Amount", &Receiver::Amount);
        b.method("Word", &Receiver::Word);
        b.method("Thing", &Receiver::Thing);
    }
};

// Hears the UI events of its own object.
class Listener : public Component, public UiEventHandler {
public:
    void onPointerDown(const PointerEventData&) override { note("down"); }
    void onPointerUp(const PointerEventData&) override { note("up"); }
    // The count goes into the line so that the tests can tell a double click, "click 2", from two
    // separate ones.
    void onPointerClick(const PointerEventData& e) override { note("click " + std::to_string(e.clickCount)); }
    void onBeginDrag(const PointerEventData&) override { note("beginDrag"); }
    void onDrag(const PointerEventData& e) override { note("drag"); }
    void onEndDrag(const PointerEventData&) override { note("endDrag"); }
    void note(const std::string& what) { trace.push_back(object().name() + " " + what); }
    static void bind(Binder<Listener>&) {}
};

// Hears the collider pointer hooks of its object.
class HookProbe : public Component {
public:
    // These hooks carry no event data and follow the object's collider, while Listener above hears
    // screen events through UiEventHandler. Their names in the trace differ where it matters:
    // "upAsButton" here, "click" there.
    void onPointerDown() override { note("down"); }
    void onPointerDrag() override { note("drag"); }
    void onPointerUp() override { note("up"); }
    void onPointerUpAsButton() override { note("upAsButton"); }
    void note(const std::string& what) { trace.push_back(object().name() + " " + what); }
    static void bind(Binder<HookProbe>&) {}
};

using Lines = std::vector<std::string>;

// Owns a world without scene data; the tests create their objects in code. The input reference is
// initialised from world, so it has to stay declared after it.
struct PointerEventsTest : ::testing::Test {
    PointerEventsTest() {
        registry().add<Receiver>("Receiver");
        registry().add<Listener>("Listener");
        registry().add<HookProbe>("HookProbe");
        trace.clear();
    }
    World world;
    Input& input = world.input();

    // A listening screen element centred on `at`, 100 x 100 px.
    Object* button(const std::string& name, Vec2 at) {
        Object* o = world.create(name);
        o->transform().setPosition({at.x, at.y, 0});
        // Centred on its position, the element reaches 50 px to either side: one at x 200 covers
        // 150 to 250. The tests choose their overlaps from this.
        o->add<UiRect>()->size = {100, 100};
        o->add<Listener>();
        return o;
    }
    // A main camera at the origin looking along +z, and boxes to point at.
    void camera() {
        Object* o = world.create("Main Camera");
        // The tag is set so that Camera::main, which screenOf() relies on, can find this camera.
        o->setTag("MainCamera");
        o->add<Camera>();
    }
    Object* box(const std::string& name, Vec3 at) {
        Object* o = world.create(name);
        o->transform().setPosition(at);
        o->add<BoxCollider>();
        return o;
    }
    // Projects the object's centre to the screen and drops the depth. It needs camera() to have
    // been called, since it uses the main camera.
    Vec2 screenOf(Object* o) {
        Vec3 p = Camera::main(world)->worldToScreenPoint(o->transform().position());
        return {p.x, p.y};
    }
    // Injects one event and steps once, so the event is handled in a frame of its own. Tests that
    // want two events in the same frame call injectTouch directly.
    void touch(int id, TouchPhase phase, Vec2 at) {
        input.injectTouch(id, phase, at);
        world.step();
    }
    // Press and release fall in two successive frames at the same spot, with no time added, so two
    // calls in a row can count as a double click.
    void tap(Vec2 at) {
        touch(0, TouchPhase::Began, at);
        touch(0, TouchPhase::Ended, at);
    }
};

// Returns the lines so far and leaves the trace empty in one move. Without the emptying, later
// expectations would see earlier lines again.
Lines take() { return std::exchange(trace, {}); }

// Back covers x 150 to 250 and front 170 to 270, so a tap at 210 lies inside both and only their
// order decides.
TEST_F(PointerEventsTest, TheTopmostElementTakesTheTap) {
    button("back", {200, 200});
    Object* front = button("front", {220, 200});  // later in scene order: on top
    tap({210, 200});
    EXPECT_EQ(take(), (Lines{"front down", "front up", "front click 1"}));

    // Each way of taking the front element out lets the tap through to the one behind.
    auto* image = front->add<UiImage>();
    // A disabled image takes the whole element out of the running, although its UiRect and
    // Listener are still there.
    image->setEnabled(false);
    world.advance(0.5);  // not a double click
    tap({210, 200});
    EXPECT_EQ(take(), (Lines{"back down", "back up", "back click 1"}));
    image->setEnabled(true);
    front->get<UiRect>()->raycastTarget = false;
    world.advance(0.5);  // not a double click
    tap({210, 200});
    EXPECT_EQ(take(), (Lines{"back down", "back up", "back click 1"}));
    front->get<UiRect>()->raycastTarget = true;
    front->setActive(false);
    world.advance(0.5);  // not a double click
    tap({210, 200});
    EXPECT_EQ(take(), (Lines{"back down", "back up", "back click 1"}));

    // Outside both elements, and the world holds no collider, so nobody hears the tap.
    tap({600, 600});
    EXPECT_TRUE(take().empty());
}

// A sort order puts an element and what it holds over lower layers, as they are drawn.
TEST_F(PointerEventsTest, AHigherSortOrderTakesTheTapOverLaterElements) {
    // At x 210 all three buttons of this test overlap. Raised has no order of its own and is made
    // before later, so it can win only through its parent's order of 1.
    Object* overlay = world.create("overlay");
    overlay->add<UiRect>()->sortOrder = 1;
    Object* raised = button("raised", {200, 200});
    raised->setParent(overlay);
    button("later", {220, 200});
    tap({210, 200});
    EXPECT_EQ(take(), (Lines{"raised down", "raised up", "raised click 1"}));
    // An element of a later root raised higher still goes over the overlay.
    Object* above = button("above", {215, 200});
    // Its parent has no UiRect, so the 2 set on the element itself has to beat the overlay's 1.
    above->get<UiRect>()->sortOrder = 2;
    above->setParent(world.create("plain root"));
    world.advance(0.5);  // not a double click
    tap({210, 200});
    EXPECT_EQ(take(), (Lines{"above down", "above up", "above click 1"}));
    above->setActive(false);
    // With the orders equal again, scene order decides, and later lies above raised.
    overlay->get<UiRect>()->sortOrder = 0;
    world.advance(0.5);
    tap({210, 200});
    EXPECT_EQ(take(), (Lines{"later down", "later up", "later click 1"}));
}

// The scale doubles the width, 50 to 100, and leaves the height at 20. Pivot {0, 1} puts the
// position at the left edge and the greatest y, so the rect runs from 100 to 200 across and from
// 80 to 100 in y.
TEST_F(PointerEventsTest, TheRectSitsOnItsPivotAndScales) {
    Object* o = world.create("o");
    o->transform().setPosition({100, 100, 0});
    o->transform().setLocalScale({2, 1, 1});
    auto* rect = o->add<UiRect>();
    rect->size = {50, 20};
    rect->pivot = {0, 1};
    ScreenRect r = rect->screenRect();
    EXPECT_EQ(r.min(), (Vec2{100, 80}));
    EXPECT_EQ(r.max(), (Vec2{200, 100}));
    // One pixel inside the corner at {200, 80}; the next point is one pixel beyond the left edge.
    EXPECT_TRUE(rect->contains({199, 81}));
    EXPECT_FALSE(rect->contains({99, 90}));
}

TEST_F(PointerEventsTest, TwoQuickTapsInOneSpotCountTwo) {
    button("b", {300, 300});
    tap({300, 300});
    // A shift of 2 and 1 px still counts as the same spot.
    tap({302, 301});
    EXPECT_EQ(take(), (Lines{"b down", "b up", "b click 1", "b down", "b up", "b click 2"}));
    // The pause ends the run of clicks, so the next tap starts again at 1. The tap after it is 30
    // px away, still on the element, which shows that distance alone also resets the count.
    world.advance(0.5);
    tap({300, 300});
    tap({330, 300});  // quick, but too far from the previous press
    EXPECT_EQ(take(), (Lines{"b down", "b up", "b click 1", "b down", "b up", "b click 1"}));
}

// The threshold is inclusive: 9 px from the press gives nothing, 10 px gives beginDrag and the
// first drag in the same frame.
TEST_F(PointerEventsTest, DragBeginsTenPixelsFromThePressAndEndsWhereverReleased) {
    button("icon", {100, 100});
    touch(0, TouchPhase::Began, {100, 100});
    touch(0, TouchPhase::Moved, {109, 100});
    EXPECT_EQ(take(), (Lines{"icon down"}));
    touch(0, TouchPhase::Moved, {110, 100});
    EXPECT_EQ(take(), (Lines{"icon beginDrag", "icon drag"}));
    world.step();  // standing still: no drag
    // Far outside the icon, yet the drag still goes to the element that was pressed. The single
    // line also proves that the idle step before it added none.
    touch(0, TouchPhase::Moved, {400, 400});
    EXPECT_EQ(take(), (Lines{"icon drag"}));
    touch(0, TouchPhase::Ended, {400, 400});  // off the icon: no click
    // The release reports "up" before "endDrag", and both reach the icon although the pointer is
    // no longer over it.
    EXPECT_EQ(take(), (Lines{"icon up", "icon endDrag"}));
}

TEST_F(PointerEventsTest, EachTouchIsItsOwnPointer) {
    button("left", {100, 100});
    button("right", {600, 100});
    // Both touches begin before a single step, so the two presses are handled in one frame. They
    // are released in the opposite order, to show that a release goes to the element its own
    // finger pressed.
    input.injectTouch(1, TouchPhase::Began, {100, 100});
    input.injectTouch(2, TouchPhase::Began, {600, 100});
    world.step();
    EXPECT_EQ(take(), (Lines{"left down", "right down"}));
    touch(2, TouchPhase::Ended, {600, 100});
    EXPECT_EQ(take(), (Lines{"right up", "right click 1"}));
    touch(1, TouchPhase::Ended, {100, 100});
    EXPECT_EQ(take(), (Lines{"left up", "left click 1"}));
}

TEST_F(PointerEventsTest, TheMouseIsThePointerWithoutTouches) {
    button("b", {100, 100});
    // The move comes before the button so that the press is made at the element's position.
    input.injectMouseMove({100, 100});
    input.injectMouseButton(0, true);
    world.step();
    input.injectMouseButton(0, false);
    world.step();
    EXPECT_EQ(take(), (Lines{"b down", "b up", "b click 1"}));
}

TEST_F(PointerEventsTest, WithoutScreenElementsTheNearestColliderTakesTheEvent) {
    camera();
    Object* target = world.create("Target");
    target->add<Receiver>();
    Object* cube = box("Cube", {0, 0, 10});
    // The empty list means the call passes no arguments. The binding sits on the cube while the
    // method runs on another object, Target.
    cube->add<EventBindings>()->click.push_back({target, "Hit", {}});
    // The camera looks along +z from the origin, so objects on its axis, such as the cube at z 10,
    // are met at this point of the screen.
    Vec2 centre{640, 360};
    tap(centre);
    EXPECT_EQ(take(), (Lines{"Hit"}));

    // The nearest collider takes the event even when it has nothing to do with it; the click does
    // not go on to the cube behind.
    Object* glass = box("Glass", {0, 0, 5});  // nearer, binds nothing
    world.advance(0.5);
    tap(centre);
    EXPECT_TRUE(take().empty());
    glass->setActive(false);
    world.advance(0.5);
    tap(centre);
    EXPECT_EQ(take(), (Lines{"Hit"}));

    // A screen element goes before all colliders, so the cube's binding stays silent although
    // nothing else blocks it.
    button("overlay", centre);
    world.advance(0.5);
    tap(centre);
    EXPECT_EQ(take(), (Lines{"overlay down", "overlay up", "overlay click 1"}));
}

TEST_F(PointerEventsTest, ColliderHooksFollowThePressedCollider) {
    camera();
    Object* a = box("A", {0, 0, 10});
    Object* b = box("B", {4, 0, 10});
    a->add<HookProbe>();
    b->add<HookProbe>();
    button("overlay", screenOf(a));  // screen elements do not block the hooks

    touch(0, TouchPhase::Began, screenOf(a));
    touch(0, TouchPhase::Moved, screenOf(b));
    // The finger rests for this frame. The hook still reports a drag, which gives the second "A
    // drag", while the screen element's onDrag needs movement and stays quiet.
    world.step();
    touch(0, TouchPhase::Ended, screenOf(b));
    // Within a frame the screen element is served before the collider hooks. A was pressed and
    // released over B, so A hears "up" without "upAsButton", and B hears nothing at all.
    EXPECT_EQ(take(), (Lines{"overlay down", "A down", "overlay beginDrag", "overlay drag", "A drag", "A drag",
                             "overlay up", "overlay endDrag", "A up"}));

    world.advance(0.5);
    touch(0, TouchPhase::Began, screenOf(b));
    touch(0, TouchPhase::Ended, screenOf(b));
    EXPECT_EQ(take(), (Lines{"B down", "B up", "B upAsButton"}));

    // The mouse drives them too.
    input.injectMouseMove(screenOf(a));
    input.injectMouseButton(0, true);
    world.step();
    input.injectMouseButton(0, false);
    world.step();
    // Pressed and released on the same spot, so the element gets its click and the collider its
    // "upAsButton", in the same order as for a touch.
    EXPECT_EQ(take(), (Lines{"overlay down", "A down", "overlay up", "overlay click 1", "A up", "A upAsButton"}));
}

TEST_F(PointerEventsTest, AColliderTakenAwayMidPressHearsNoMore) {
    camera();
    struct Case {
        const char* how;
        std::function<void(Object*)> takeAway;
    };
    // Both ways of taking the collider away must end the press alike: "down" and one "drag" come
    // before it, and neither the following step nor the release adds a line.
    for (const Case& c : {Case{"disabled", [](Object* o) { o->get<BoxCollider>()->setEnabled(false); }},
                          Case{"deactivated", [](Object* o) { o->setActive(false); }}}) {
        Object* a = box("A", {0, 0, 10});
        a->add<HookProbe>();
        Vec2 at = screenOf(a);
        touch(0, TouchPhase::Began, at);
        world.step();
        c.takeAway(a);
        world.step();
        touch(0, TouchPhase::Ended, at);
        EXPECT_EQ(take(), (Lines{"A down", "A drag"})) << c.how;
        // The next round builds its own A in the same place, so the old one is removed first.
        world.destroy(a);
        world.advance(0.5);
    }
}

// Bindings as scene data: argument kinds, the two-argument form, and events that bubble up
// from a child element to the parent that binds them.
struct BindingSceneTest : ::testing::Test {
    BindingSceneTest() {
        registry().add<Receiver>("Receiver");
        trace.clear();
    }
    // One folder per process: CTest runs the cases side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("boxwork-pointer-test-" + std::to_string(::getpid()));
    // Removes the folder, scene file included, at the end of each test.
    ~BindingSceneTest() override { std::filesystem::remove_all(dir); }
    // Calls config(), which uses dir, so dir has to be declared above. The scenes folder therefore
    // exists by the time the world is constructed.
    World world{config()};
    WorldConfig config() {
        std::filesystem::create_directories(dir / "scenes");
        WorldConfig c;
        c.dataDir = dir.string();
        return c;
    }
    // Takes the inside of the EventBindings entry as JSON text, without outer braces, and splices
    // it into the scene. The stream is a temporary, so the file is written out and closed at the
    // end of that statement, before openScene reads it. Knob covers 80 to 120 in x and y and binds
    // nothing itself; Panel, its parent, does.
    bool open(const std::string& bindings) {
        std::ofstream(dir / "scenes" / "Bindings.json") << R"({"objects": [
            {"name": "Target", "components": [{"type": "Receiver"}]},
            {"name": "Panel", "components": [{"type": "EventBindings", )" + bindings + R"(}],
             "children": [{"name": "Knob", "position": [100, 100, 0],
                           "components": [{"type": "UiRect", "size": [40, 40]}]}]}]})";
        return world.openScene("Bindings");
    }
    void tap(Vec2 at) {
        world.input().injectTouch(0, TouchPhase::Began, at);
        world.step();
        world.input().injectTouch(0, TouchPhase::Ended, at);
        world.step();
    }
};

TEST_F(BindingSceneTest, ACallTakesEachKindOfArgument) {
    // The "down" call fires on the press, so its "Hit" comes first. A whole number fits both an
    // int and a float parameter. Thing takes only the first of two arguments, and Hit ignores the
    // 7 it is given. The missing method adds no line, and the scene still opens.
    ASSERT_TRUE(open(R"("down": [{"target": "Target", "method": "Hit"}],
        "click": [{"target": "Target", "method": "Flag", "arg": true},
                  {"target": "Target", "method": "Count", "arg": 3},
                  {"target": "Target", "method": "Amount", "arg": 3},
                  {"target": "Target", "method": "Amount", "arg": 0.5},
                  {"target": "Target", "method": "Word", "arg": "INIT"},
                  {"target": "Target", "method": "Thing", "arg": {"object": "Panel/Knob"}},
                  {"target": "Target", "method": "Thing", "args": [{"object": "Panel"}, "key"]},
                  {"target": "Target", "method": "Hit", "arg": 7},
                  {"target": "Target", "method": "Missing"}])"));
    tap({100, 100});
    EXPECT_EQ(take(), (Lines{"Hit", "Flag true", "Count 3", "Amount 3.000000", "Amount 0.500000", "Word INIT",
                             "Thing Knob", "Thing Panel", "Hit"}));
    // Misses Knob, so Panel has no child event to pick up.
    tap({300, 300});
    EXPECT_TRUE(take().empty());
}

TEST_F(BindingSceneTest, MalformedBindingsRefuseTheScene) {
    // Refused are a missing target, an unknown key, a list as the single argument, a target the
    // scene does not hold and an empty argument list. An unknown method, by contrast, is accepted
    // in the test above.
    for (const char* bad : {R"("click": [{"method": "Hit"}])", R"("click": [{"target": "Target", "method": "Hit", "argg": 1}])",
                            R"("click": [{"target": "Target", "method": "Hit", "arg": [1]}])",
                            R"("click": [{"target": "Nowhere", "method": "Hit"}])",
                            R"("click": [{"target": "Target", "method": "Hit", "args": []}])"}) {
        EXPECT_FALSE(open(bad)) << bad;
    }
}

}  // namespace
