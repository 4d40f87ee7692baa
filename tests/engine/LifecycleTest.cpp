/*
 * Drives a World frame by frame and checks when component hooks, messages, delayed calls and
 * routines run, and what lookups, handles and transforms report in between. Probe components
 * append a line per hook or call to one shared trace, and a test compares the lines gathered since
 * the last take() with the sequence it expects. Order matters inside a test: build the objects,
 * drop the set-up lines with take(), step or advance the world, then compare. The last three tests
 * leave the trace alone and read object lookups and transform values directly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Scheduler.h"
#include "engine/World.h"

namespace {

// Global because the world creates the probes itself, so a test has no chance to hand them a sink.
// The fixture constructor clears it, which keeps lines left by one test out of the next.
std::vector<std::string> trace;

// Records its hooks and calls, so tests can read the order things happened in.
class Probe : public Component {
public:
    std::string label = "p";
    float received = 0;
    int hits = 0;
    Routine kept;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    void Ping() { ++hits; note("Ping"); }
    void Take(float v) { received = v; note("Take"); }
    void Name(std::string s) { note("Name " + s); }
    // Makes one wait per tick, so a limit of 2 gives tick 0, wait, tick 1, wait, counted: the
    // closing line comes a frame after the last tick. A limit of zero or less goes straight to
    // "counted".
    Routine Counter(int limit) {
        for (int i = 0; i < limit; ++i) {
            note("tick " + std::to_string(i));
            co_await nextFrame();
        }
        note("counted");
    }
    // Not bound by name, so it can only be started through the Routine it returns. The two waits
    // cut it into three numbered parts, which shows exactly where a stopped routine picks up
    // again.
    Routine Steps() {
        note("step 1");
        co_await waitSeconds(1.0);
        note("step 2");
        co_await waitSeconds(1.0);
        note("step 3");
    }

    void note(const std::string& what) { trace.push_back(label + ":" + what); }

    // These strings are what sendMessage, invoke and startRoutine are given in the tests, so a
    // renamed binding must be changed there too.
    static void bind(Binder<Probe>& b) {
        b.field("label", &Probe::label);
        b.field("received", &Probe::received);
        b.method("Ping", &Probe::Ping);
        b.method("Take", &Probe::Take);
        b.method("Name", &Probe::Name);
        b.routine("Counter", &Probe::Counter);
    }
};

// Has no hooks; only a by-name method without parameter.
class Quiet : public Component {
public:
    int pings = 0;
    void Ping() { ++pings; }
    static void bind(Binder<Quiet>& b) { b.method("Ping", &Quiet::Ping); }
};

class Linker : public Component {
public:
    ObjectRef target;
    Ref<Probe> probe;
    std::vector<int> numbers;
    static void bind(Binder<Linker>& b) {
        b.field("target", &Linker::target);
        b.field("probe", &Linker::probe);
        b.field("numbers", &Linker::numbers);
    }
};

// gtest builds a new fixture for every test: each gets its own World, while the same three type
// names are registered again each time, so the registry has to accept repeats.
struct LifecycleTest : ::testing::Test {
    LifecycleTest() {
        registry().add<Probe>("Probe");
        registry().add<Quiet>("Quiet");
        registry().add<Linker>("Linker");
        trace.clear();
    }
    World world;

    // The label is set only after add returns. On an active object awake and enable have already
    // been recorded as "p:" by then; on an inactive one they come later and carry the real label.
    Probe* probe(Object* o, const std::string& label) {
        auto* p = o->add<Probe>();
        p->label = label;
        return p;
    }
    // Returns the lines and leaves the trace empty, so each comparison covers only what happened
    // since the previous call.
    std::vector<std::string> take() { return std::exchange(trace, {}); }
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    Object* o = world.create("o");
    probe(o, "a");
    EXPECT_EQ(take(), (Lines{"p:awake", "p:enable"}));  // woke inside add, before the label was set
    world.step();
    EXPECT_EQ(take(), (Lines{"a:start", "a:update", "a:late"}));
    o->setActive(false);
    EXPECT_EQ(take(), (Lines{"a:disable"}));
    world.step();
    EXPECT_TRUE(take().empty());
    o->setActive(true);
    world.step();
    // There is no second a:start: a component starts once, and reactivation brings back only
    // enable before the updates go on.
    EXPECT_EQ(take(), (Lines{"a:enable", "a:update", "a:late"}));
    world.destroy(o);
    EXPECT_EQ(world.find("o"), nullptr);  // gone from lookups at once
    world.step();
    EXPECT_EQ(take(), (Lines{"a:disable", "a:destroy"}));
}

// Updates follow scene order and the order on the object, whenever each component started.
TEST_F(LifecycleTest, UpdatesKeepSceneOrderWhateverTheStartOrder) {
    Object* first = world.create("first");
    Object* second = world.create("second");
    probe(second, "b");
    Probe* held = probe(first, "a1");
    // Disabling a1 before its first frame holds back its start. The starts then come in the order
    // b, a2, a1, the opposite of the update order expected below, so an update list kept in start
    // order would fail.
    held->setEnabled(false);
    world.step();  // b starts
    probe(first, "a2");
    world.step();  // then a2
    take();
    held->setEnabled(true);
    world.step();  // and a1 last
    EXPECT_EQ(take(), (Lines{"a1:enable", "a1:start", "a1:update", "a2:update", "b:update", "a1:late", "a2:late",
                             "b:late"}));
    world.destroy(first);
    probe(world.create("third"), "c");
    world.step();
    take();
    world.step();
    EXPECT_EQ(take(), (Lines{"b:update", "c:update", "b:late", "c:late"}));
}

TEST_F(LifecycleTest, NothingUnderAnInactiveRootWakes) {
    Object* root = world.create("root", nullptr, false);
    Object* child = world.create("child", root);
    probe(child, "c");
    world.step();
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(world.find("child"), nullptr);
    EXPECT_EQ(world.findAny("root/child"), child);
    root->setActive(true);
    // Activating the root wakes the child's component at once, without a step; only start waits
    // for the next frame.
    EXPECT_EQ(take(), (Lines{"c:awake", "c:enable"}));
    world.step();
    EXPECT_EQ(take(), (Lines{"c:start", "c:update", "c:late"}));
    EXPECT_EQ(world.find("root/child"), child);
}

TEST_F(LifecycleTest, DisabledComponentWaitsForItsStart) {
    Object* o = world.create("o");
    Probe* p = probe(o, "a");
    take();
    p->setEnabled(false);
    world.step();
    EXPECT_EQ(take(), (Lines{"a:disable"}));
    p->setEnabled(true);
    world.step();
    // The earlier step did not use up the start: it is still owed and runs in the first frame in
    // which the component is enabled.
    EXPECT_EQ(take(), (Lines{"a:enable", "a:start", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, HandlesReadNullAfterDestroy) {
    Object* o = world.create("o");
    Probe* p = probe(o, "a");
    ObjectRef ref(o);
    Ref<Probe> pref(p);
    world.destroy(o);
    world.step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(pref);
}

TEST_F(LifecycleTest, MessagesReachEveryComponentWithTheMethod) {
    Object* o = world.create("o");
    Probe* p = probe(o, "a");
    auto* q = o->add<Quiet>();
    p->setEnabled(false);  // disabled components still receive messages
    take();

    o->sendMessage("Ping", 0);  // a receiver without a parameter ignores the argument
    EXPECT_EQ(p->hits, 1);
    EXPECT_EQ(q->pings, 1);
    o->sendMessage("Take", 87);  // an int reaches a float parameter
    EXPECT_EQ(p->received, 87.0f);
    o->sendMessage("Take", 2.5f);
    EXPECT_EQ(p->received, 2.5f);
    std::size_t before = world.log().lines().size();
    o->sendMessage("Take", "text");  // mismatch: skipped with a log line
    // Still the 2.5 from the call before, which shows that the mismatched argument neither changed
    // nor reset the field.
    EXPECT_EQ(p->received, 2.5f);
    EXPECT_GT(world.log().lines().size(), before);
    o->sendMessage("Nobody");  // no receiver: nothing happens
    o->sendMessage("Name", std::string("x"));
    EXPECT_EQ(take().back(), "a:Name x");
}

TEST_F(LifecycleTest, DelayedCallsFireInDueOrderThenSchedulingOrder) {
    Object* o = world.create("o");
    Probe* a = probe(o, "a");
    Probe* b = probe(world.create("b"), "b");
    world.step();
    take();
    // Expected order: the zero delay fires in the first step, then at 0.05 b comes before a
    // because it was scheduled first, and a's 0.1 call comes last although it was scheduled before
    // the others. The step and the advance add up to about 0.116 s, enough for all four.
    a->invoke("Ping", 0.1);
    b->invoke("Ping", 0.05);
    a->invoke("Ping", 0.05);
    a->invoke("Ping", 0);
    world.step();  // 1/64 s
    EXPECT_EQ(a->hits, 1);
    world.advance(0.1);
    EXPECT_EQ(a->hits, 3);
    EXPECT_EQ(b->hits, 1);
    Lines pings;
    for (auto& t : trace)
        if (t.find("Ping") != std::string::npos) pings.push_back(t);
    EXPECT_EQ(pings, (Lines{"a:Ping", "b:Ping", "a:Ping", "a:Ping"}));
}

TEST_F(LifecycleTest, DelayedCallsSurviveDisableAndDieWithTheirComponent) {
    Object* o = world.create("o");
    Probe* a = probe(o, "a");
    a->invoke("Ping", 0.5);
    // The same method scheduled twice is two separate calls, which is why hits reaches 2 below.
    a->invoke("Ping", 0.5);
    a->invoke("Take", 0.5);  // needs an argument: fires, skipped with a log line
    EXPECT_TRUE(a->isInvoking("Ping"));
    o->setActive(false);
    world.advance(1);
    EXPECT_EQ(a->hits, 2);
    a->invoke("Ping", 0.5);
    a->cancelInvoke("Ping");
    world.advance(1);
    EXPECT_EQ(a->hits, 2);
    Probe* b = probe(world.create("b"), "b");
    b->invoke("Ping", 0.1);
    world.destroy(&b->object());
    world.advance(1);
    EXPECT_EQ(world.scheduler().pendingCalls(), 0u);
}

TEST_F(LifecycleTest, RoutinesRunToTheFirstWaitAtOnce) {
    Probe* a = probe(world.create("o"), "a");
    take();
    a->startRoutine(a->Counter(2));
    EXPECT_EQ(take(), (Lines{"a:tick 0"}));
    world.step();
    // A routine waiting for the next frame resumes after the updates and before the late updates.
    EXPECT_EQ(take(), (Lines{"a:start", "a:update", "a:tick 1", "a:late"}));
    world.step();
    EXPECT_EQ(take(), (Lines{"a:update", "a:counted", "a:late"}));
}

TEST_F(LifecycleTest, RoutineByNameWithArgument) {
    Probe* a = probe(world.create("o"), "a");
    take();
    Routine r = a->startRoutine("Counter", 1);
    EXPECT_TRUE(r.valid());
    EXPECT_EQ(take(), (Lines{"a:tick 0"}));
    // "wrong" cannot become the int that Counter takes, so no routine starts and the returned
    // handle is invalid, just as for an unknown name.
    EXPECT_FALSE(a->startRoutine("Counter", "wrong").valid());
    EXPECT_FALSE(a->startRoutine("Missing").valid());
}

TEST_F(LifecycleTest, KeptRoutineResumesAfterItsLastWait) {
    Probe* a = probe(world.create("o"), "a");
    world.step();
    take();
    a->kept = a->Steps();
    a->startRoutine(a->kept);
    world.advance(0.25);
    a->stopRoutine(a->kept);
    // Longer than the one second wait, so step 2 would show up here if stopping had left the wait
    // running.
    world.advance(2);
    // Keeps only the step lines, since the frames also record start, update and late. It empties
    // the trace through take(), so each call reports only new steps.
    auto steps = [&] {
        Lines s;
        for (auto& t : take())
            if (t.find("step") != std::string::npos) s.push_back(t);
        return s;
    };
    EXPECT_EQ(steps(), (Lines{"a:step 1"}));
    a->startRoutine(a->kept);  // abandons the interrupted wait
    EXPECT_EQ(steps(), (Lines{"a:step 2"}));
    world.advance(1.1);
    EXPECT_EQ(steps(), (Lines{"a:step 3"}));
    a->startRoutine(a->kept);  // finished: ends at once
    EXPECT_TRUE(steps().empty());
}

TEST_F(LifecycleTest, RoutinesEndWithDeactivationButNotWithDisable) {
    Object* o = world.create("o");
    Probe* a = probe(o, "a");
    // The limit is far above the six or seven frames in 0.1 s, so the routine cannot have finished
    // by itself when the counts are read.
    a->startRoutine(a->Counter(100));
    a->setEnabled(false);
    world.advance(0.1);
    EXPECT_EQ(world.scheduler().runningRoutines(), 1u);
    o->setActive(false);
    world.step();
    EXPECT_EQ(world.scheduler().runningRoutines(), 0u);
}

TEST_F(LifecycleTest, FindByNameTagAndChild) {
    Object* a = world.create("same");
    Object* b = world.create("same");
    b->setTag("item");
    Object* c = world.create("kid", b);
    c->setTag("item");
    EXPECT_EQ(world.find("same"), a);
    a->setActive(false);
    // Lookup by name skips inactive objects, so the second "same" is found once the first is
    // switched off.
    EXPECT_EQ(world.find("same"), b);
    EXPECT_EQ(world.findWithTag("item"), b);
    EXPECT_EQ(world.findAllWithTag("item").size(), 2u);
    EXPECT_EQ(b->child("kid"), c);
    EXPECT_EQ(b->childAt(0), c);
    EXPECT_EQ(b->childAt(1), nullptr);
    EXPECT_EQ(b->childAt(-1), nullptr);
}

TEST_F(LifecycleTest, EulerAnglesReadBackAsWritten) {
    Object* o = world.create("o");
    o->transform().setLocalEulerAngles({30, -90, 400});
    Vec3 e = o->transform().eulerAngles();
    // Angles are brought into 0 to 360: -90 + 360 = 270 and 400 - 360 = 40.
    EXPECT_EQ(e, (Vec3{30, 270, 40}));
    Quat q(0.1f, 0.2f, 0.3f, 0.4f);  // not normalised: kept as written
    o->transform().setLocalRotation(q);
    EXPECT_EQ(o->transform().localRotation(), q);
}

// World values are kept between reads; every write above a transform, and a new parent,
// must show in them, bit for bit as worked out afresh.
TEST_F(LifecycleTest, WorldValuesFollowEveryChangeAbove) {
    Object* top = world.create("top");
    Object* mid = world.create("mid", top);
    Object* leaf = world.create("leaf", mid);
    Object* other = world.create("other");
    leaf->transform().setLocalPosition({1, 2, 3});
    mid->transform().setLocalScale({2, 2, 2});
    other->transform().setLocalPosition({0, 5, 0});
    // Rebuilds the world matrix from local values alone, parent times local up to the root, so it
    // cannot pick up a stored value. It is a std::function because the lambda has to call itself.
    std::function<Mat4(const Object*)> fresh = [&](const Object* o) {
        const Transform& t = o->transform();
        Mat4 local = Mat4::trs(t.localPosition(), t.localRotation().normalized(), t.localScale());
        return o->parent() ? fresh(o->parent()) * local : local;
    };
    auto expectFresh = [&](const char* after) {
        SCOPED_TRACE(after);
        Mat4 m = fresh(leaf);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(leaf->transform().localToWorld().m[i], m.m[i]);
        EXPECT_EQ(leaf->transform().position(), fresh(mid).multiplyPoint(leaf->transform().localPosition()));
    };
    // This read comes before any of the changes below, so that values are already stored and a
    // write that fails to refresh them shows up as a difference.
    expectFresh("first read");
    top->transform().setLocalEulerAngles({0, 90, 0});
    expectFresh("top turned");
    top->transform().setPosition({4, 0, 0});
    expectFresh("top moved");
    mid->transform().rotate({0, 0, 30});
    expectFresh("mid rotated");
    mid->setParent(other, false);
    expectFresh("mid under another parent");
    other->transform().setLocalScale({1, 3, 1});
    expectFresh("new parent scaled");
    // Unlike the earlier setParent with false, this call keeps the world position and works out
    // new local values, hence a tolerance instead of an exact match.
    Vec3 kept = leaf->transform().position();
    leaf->setParent(nullptr);
    EXPECT_NEAR((leaf->transform().position() - kept).length(), 0, 1e-4f);
    EXPECT_EQ(leaf->transform().position(), leaf->transform().localPosition());  // a root's own values
}

}  // namespace
