/*
 * Tests the physics of a World: ray and line queries, trigger and collision events, and falling
 * bodies. Tests place colliders through the fixture, then either query physics directly or step
 * the world and look at what happened. Events reach the tests through a recorder component, which
 * adds a line to one shared trace for each hook called on its object; take hands the lines over
 * and empties the trace, so each check sees only what is new since the last. Only objects given a
 * recorder leave lines, and the order of the lines is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Physics.h"
#include "engine/World.h"

namespace {

// Global because the recorders are created by the world and have no link to the fixture.
std::vector<std::string> trace;

// Writes the trigger and collision hooks of its object as "Object enter Other".
class ContactRecorder : public Component {
public:
    void onTriggerEnter(Collider& other) override { note("enter", other.object()); }
    void onTriggerExit(Collider& other) override { note("exit", other.object()); }
    void onCollisionEnter(const Collision& c) override { note("hit", *c.object); }
    // The recorder's own object comes first, so a meeting of two recorded objects gives two lines,
    // one from each side.
    void note(const char* what, const Object& other) {
        trace.push_back(object().name() + " " + what + " " + other.name());
    }
    static void bind(Binder<ContactRecorder>&) {}
};

using Lines = std::vector<std::string>;

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct PhysicsTest : ::testing::Test {
    PhysicsTest() {
        registry().add<ContactRecorder>("ContactRecorder");
        // A fixture is made for each test but the trace outlives it, so lines left by an earlier
        // test are dropped here.
        trace.clear();
    }
    World world;
    Physics& physics = world.physics();

    // Position is relative to the parent if there is one, and the size is the full extent, not
    // half: the default cube reaches 0.5 each way.
    BoxCollider* box(const char* name, Vec3 position, Vec3 size = Vec3::one(), Object* parent = nullptr) {
        Object* o = world.create(name, parent);
        o->transform().setLocalPosition(position);
        auto* c = o->add<BoxCollider>();
        c->size = size;
        return c;
    }
    Object* recorded(Collider* c) {
        c->object().add<ContactRecorder>();
        return &c->object();
    }
    std::vector<std::string> take() { return std::exchange(trace, {}); }
};

TEST_F(PhysicsTest, RaycastFindsTheNearestRealSurface) {
    box("Near", {0, 0, 0}, {2, 2, 2});
    // Covers z from 0.5 to 2.5, while Near covers -1 to 1.
    box("Far", {0, 0, 1.5f}, {2, 2, 2});  // overlaps Near
    Object* ball = world.create("Ball");
    ball->transform().setPosition({5, 0, 0});
    ball->add<SphereCollider>()->radius = 1;
    box("Tilted", {0, 5, 0})->transform().setEulerAngles({0, 0, 45});
    box("Wide", {0, -5, 0})->transform().setLocalScale({4, 1, 1});
    // On the way to Near, none of which may answer.
    box("Off", {0, 0, -3})->setEnabled(false);
    box("Hidden", {0, 0, -4})->object().setActive(false);
    box("Zone", {0, 0, -5})->isTrigger = true;

    // A unit square turned by 45 degrees has its corners this far, about 0.707, from its centre. A
    // ray passing 0.2 above the centre of Tilted therefore meets the sloping face at x = 0.2 -
    // 0.707.
    const float diagonal = std::sqrt(0.5f);
    struct Case {
        const char* what;
        Vec3 origin, direction;
        float maxDistance;
        const char* expected;  // "" for no hit
        Vec3 point, normal;
    };
    // A ray that starts inside a collider passes out of it without a hit and goes on to the next.
    // The limit is inclusive: Near's face at z = -1 is 9 from z = -10, so 9 finds it and 8.99 does
    // not.
    const Case cases[] = {
        {"front face, past disabled, inactive and trigger", {0, 0, -10}, {0, 0, 1}, INFINITY, "Near", {0, 0, -1}, {0, 0, -1}},
        {"from behind", {0, 0, 10}, {0, 0, -1}, INFINITY, "Far", {0, 0, 2.5f}, {0, 0, 1}},
        {"sphere", {10, 0, 0}, {-1, 0, 0}, INFINITY, "Ball", {6, 0, 0}, {1, 0, 0}},
        {"unnormalised direction", {10, 0, 0}, {-7, 0, 0}, INFINITY, "Ball", {6, 0, 0}, {1, 0, 0}},
        {"just short", {0, 0, -10}, {0, 0, 1}, 8.99f, "", {}, {}},
        {"exactly far enough", {0, 0, -10}, {0, 0, 1}, 9, "Near", {0, 0, -1}, {0, 0, -1}},
        {"inside Near reaches Far", {0, 0, 0}, {0, 0, 1}, INFINITY, "Far", {0, 0, 0.5f}, {0, 0, -1}},
        {"inside Ball reaches Near", {5, 0, 0}, {-1, 0, 0}, INFINITY, "Near", {1, 0, 0}, {1, 0, 0}},
        {"turned box face", {-10, 5.2f, 0}, {1, 0, 0}, INFINITY, "Tilted", {0.2f - diagonal, 5.2f, 0}, {-diagonal, diagonal, 0}},
        {"scaled box", {-10, -5, 0}, {1, 0, 0}, INFINITY, "Wide", {-2, -5, 0}, {-1, 0, 0}},
        {"miss", {0, 20, 0}, {1, 0, 0}, INFINITY, "", {}, {}},
        {"zero direction", {0, 0, -10}, {0, 0, 0}, INFINITY, "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = physics.raycast({c.origin, c.direction}, c.maxDistance);
        ASSERT_EQ(hit.has_value(), *c.expected != '\0');
        if (!hit) continue;
        EXPECT_EQ(hit->object->name(), c.expected);
        EXPECT_EQ(&hit->collider->object(), hit->object);
        expectNear(hit->point, c.point);
        expectNear(hit->normal, c.normal);
        // Measured in world units whatever the direction's length: from x = 10 to the ball at 6 is
        // 4 for (-1, 0, 0) and for (-7, 0, 0).
        EXPECT_NEAR(hit->distance, Vec3::distance(c.origin, c.point), 1e-4f);
    }
}

TEST_F(PhysicsTest, LinecastKeepsToTheSegmentAndTheLayerMask) {
    // The unit cubes put the front faces at z 1.5, 3.5 and 5.5. Bit n of a mask stands for layer
    // n.
    box("Front", {0, 0, 2})->object().setLayer(3);
    box("Back", {0, 0, 4})->object().setLayer(4);
    box("Stray", {0, 0, 6})->object().setLayer(40);  // out of range: on no mask's layer

    struct Case {
        Vec3 to;
        unsigned mask;
        const char* expected;
    };
    // An end exactly on the face, 1.5, still hits. The last mask leaves out layers 3 and 4, so
    // only Stray is in the way, and it must not answer.
    const Case cases[] = {
        {{0, 0, 10}, ~0u, "Front"},
        {{0, 0, 10}, 1u << 4, "Back"},
        {{0, 0, 10}, 0, ""},
        {{0, 0, 1.4f}, ~0u, ""},  // ends before the first face
        {{0, 0, 1.5f}, ~0u, "Front"},
        {{0, 0, 0}, ~0u, ""},     // no length
        {{0, 0, 10}, ~0u & ~(1u << 3) & ~(1u << 4), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("to z ") + std::to_string(c.to.z) + " mask " + std::to_string(c.mask));
        auto hit = physics.linecast({0, 0, 0}, c.to, c.mask);
        EXPECT_EQ(hit ? hit->object->name() : "", c.expected);
    }
}

TEST_F(PhysicsTest, RaycastAllListsEachSolidColliderOnceNearestFirst) {
    box("Third", {0, 0, 6});
    box("First", {0, 0, 2});
    box("Zone", {0, 0, 3})->isTrigger = true;
    // Entered at 2.25, inside First, which ends at 2.5, and left at 5.75, inside Third. The
    // colliders are made out of order, so the list has to be sorted by where the ray enters.
    box("Second", {0, 0, 4}, {1, 1, 3.5f});  // overlaps First and Third
    box("Beyond", {0, 0, 20});

    auto names = [&](float maxDistance) {
        std::vector<std::string> found;
        for (const RaycastHit& h : physics.raycastAll({{0, 0, 0}, {0, 0, 1}}, maxDistance)) found.push_back(h.object->name());
        return found;
    };
    EXPECT_EQ(names(INFINITY), (Lines{"First", "Second", "Third", "Beyond"}));
    // Beyond's face is at 19.5, past this limit.
    EXPECT_EQ(names(10), (Lines{"First", "Second", "Third"}));
    auto all = physics.raycastAll({{0, 0, 0}, {0, 0, 1}});
    EXPECT_FLOAT_EQ(all[1].distance, 2.25f);
}

// A lid on a hinge at the origin: flat, it covers the "Bed" sensor; turned upright it
// reaches into the "Upright" sensor.
TEST_F(PhysicsTest, TriggersFollowTransformWritesExitsFirst) {
    Object* hinge = world.create("Hinge");
    // Centred 1 from the hinge and 2 long, so it reaches from the hinge to z = 2 and swings about
    // its near end.
    BoxCollider* lid = box("Lid", {0, 0, 1}, {1, 0.1f, 2}, hinge);
    BoxCollider* bed = box("Bed", {0, 0, 1}, {1, 0.5f, 1});
    BoxCollider* upright = box("Upright", {0, 1.5f, 0}, {1, 1, 0.5f});
    bed->isTrigger = true;
    upright->isTrigger = true;
    recorded(lid);
    recorded(bed);
    recorded(upright);

    world.step();
    EXPECT_EQ(take(), (Lines{"Lid enter Bed", "Bed enter Lid"}));
    world.step();
    EXPECT_TRUE(take().empty());  // staying inside is no news

    // The lid now covers y from 0 to 2, within Upright's 1 to 2, and is only 0.05 thick to each
    // side of z = 0, clear of Bed, which starts at z = 0.5.
    hinge->transform().setEulerAngles({-90, 0, 0});  // the lid's far end swings up
    world.step();
    EXPECT_EQ(take(), (Lines{"Lid exit Bed", "Bed exit Lid", "Lid enter Upright", "Upright enter Lid"}));

    // The lid lies along y = z here: it passes above Bed's near edge, and at Upright's height it
    // is already beyond that sensor's z of 0.25.
    hinge->transform().setEulerAngles({-45, 0, 0});  // half open: in neither
    world.step();
    EXPECT_EQ(take(), (Lines{"Lid exit Upright", "Upright exit Lid"}));
}

// A crowd of turned boxes and spheres, some triggers, moving every frame: the enters are
// exactly the overlapping pairs with a trigger in them, in registration order.
TEST_F(PhysicsTest, TriggerEntersAreEveryOverlappingPairInOrder) {
    std::vector<Collider*> all;
    unsigned seed = 7;
    auto next = [&] {
        // A fixed seed and plain unsigned arithmetic, which wraps, give the same crowd on each
        // run. The middle 16 bits become a number from 0 to 1.
        seed = seed * 1103515245u + 12345u;
        return float((seed >> 8) & 0xffff) / 65535.0f;
    };
    for (int i = 0; i < 60; ++i) {
        std::string name = "c";
        name += std::to_string(i);  // not "c" + ...: GCC 12 warns falsely of overlap there
        Collider* c;
        if (i % 3 == 2) {
            Object* o = world.create(name);
            auto* sphere = o->add<SphereCollider>();
            sphere->radius = 0.2f + next();
            c = sphere;
        } else {
            // Braces evaluate their parts from left to right, so the numbers drawn go to x, y and
            // z in a fixed order.
            c = box(name.c_str(), {}, {0.2f + next(), 0.2f + next() * 2, 0.2f + next()});
        }
        // Every fourth is a trigger, so many pairs overlap without one and must not be reported.
        c->isTrigger = i % 4 == 0;
        recorded(c);
        all.push_back(c);
    }
    for (int frame = 0; frame < 6; ++frame) {
        for (Collider* c : all) {
            c->transform().setPosition({next() * 8, next() * 4, next() * 4});
            c->transform().setEulerAngles({next() * 360, next() * 360, next() * 360});
        }
        world.step();
        // Works out the answer by trying every pair, as a reference for what the step reported.
        // With i < j the pairs come in the order the colliders were made, the earlier one's line
        // first.
        Lines expected;
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j)
                if ((all[i]->isTrigger || all[j]->isTrigger) && all[i]->overlaps(*all[j])) {
                    expected.push_back(all[i]->object().name() + " enter " + all[j]->object().name());
                    expected.push_back(all[j]->object().name() + " enter " + all[i]->object().name());
                }
        Lines enters;
        for (const std::string& line : take())
            if (line.find(" enter ") != std::string::npos) enters.push_back(line);
        // Without an overlap the comparison below would pass and prove nothing.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(enters, expected) << "frame " << frame;
        // Far apart again, so the next frame's pairs are all new.
        for (std::size_t i = 0; i < all.size(); ++i) all[i]->transform().setPosition({float(i) * 100, 0, 0});
        // Lets the exits happen while all are apart; the take after it throws them away.
        world.step();
        take();
    }
}

TEST_F(PhysicsTest, ADisabledTriggerExitsADestroyedOneGoesQuietly) {
    BoxCollider* zone = box("Zone", {0, 0, 0});
    zone->isTrigger = true;
    // Reaches from z 0 to 1, so it overlaps Zone, which ends at 0.5. Zone has no recorder, and so
    // only the other side of its meetings is written.
    BoxCollider* crate = box("Crate", {0, 0, 0.5f});
    recorded(crate);
    Object* ball = world.create("Ball");
    ball->add<SphereCollider>()->isTrigger = true;  // two triggers meet as well
    recorded(ball->get<SphereCollider>());
    world.step();
    EXPECT_EQ(take(), (Lines{"Crate enter Zone", "Ball enter Zone", "Crate enter Ball", "Ball enter Crate"}));

    // Switching a collider off counts as leaving it, and switching it on again as a new enter,
    // though nothing has moved.
    zone->setEnabled(false);
    world.step();
    EXPECT_EQ(take(), (Lines{"Crate exit Zone", "Ball exit Zone"}));
    zone->setEnabled(true);
    world.step();
    EXPECT_EQ(take(), (Lines{"Crate enter Zone", "Ball enter Zone"}));

    ball->setActive(false);  // its own components hear nothing while inactive
    world.step();
    EXPECT_EQ(take(), (Lines{"Crate exit Ball"}));

    world.destroy(&zone->object());
    // Crate was still inside Zone. Two steps are taken so that an exit coming a frame late would
    // be caught as well.
    world.step();
    world.step();
    EXPECT_TRUE(take().empty());
}

TEST_F(PhysicsTest, BodyFallsOntoTheFloorAndBothHearIt) {
    recorded(box("Floor", {0, 0, 0}, {10, 1, 10}));
    BoxCollider* partCollider = box("Part", {0, 3, 0});
    Object* part = recorded(partCollider);
    BoxCollider* zone = box("Zone", {0, 2, 0}, {3, 0.2f, 3});  // falls through it
    zone->isTrigger = true;
    world.advance(0.5);
    // A collider alone does not fall; gravity needs the Rigidbody added next.
    EXPECT_EQ(part->transform().position().y, 3);  // no body yet

    auto* body = part->add<Rigidbody>();
    // The fall of 2 units takes about 0.64 s, which leaves ample time to come to rest. The part's
    // centre stops at 0.5 for the floor's top plus 0.5 for its own half height.
    world.advance(2);
    EXPECT_NEAR(part->transform().position().y, 1, 1e-3f);  // resting on the top face at 0.5
    EXPECT_EQ(body->velocity, Vec3::zero());
    EXPECT_EQ(take(), (Lines{"Part enter Zone", "Part exit Zone", "Part hit Floor", "Floor hit Part"}));

    // Pushed along the floor it slides and stays on it, without new enters.
    body->velocity = {2, 0, 0};
    world.advance(1);
    EXPECT_NEAR(part->transform().position().x, 2, 0.05f);
    EXPECT_NEAR(part->transform().position().y, 1, 1e-3f);
    EXPECT_TRUE(take().empty());
}

TEST_F(PhysicsTest, BodyModes) {
    struct Case {
        const char* what;
        bool useGravity, isKinematic;
        Vec3 velocity;
        Vec3 after;  // position after one step of 1/64 s from the origin
    };
    // Gravity is added to the velocity before the move: one step gives a speed of 9.81 / 64, and
    // moving at that for 1/64 s covers about 0.0024. Moving first would give 0.
    const float g = 9.81f / 64 / 64;
    // Speeds are multiples of 64, so one step moves whole units: 64 / 64 = 1 and -128 / 64 = -2.
    // The kinematic body ignores both its velocity and gravity.
    const Case cases[] = {
        {"falls", true, false, {0, 0, 0}, {0, -g, 0}},
        {"drifts", false, false, {64, 0, -128}, {1, 0, -2}},
        {"kinematic stays", true, true, {64, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* o = world.create(c.what);
        auto* body = o->add<Rigidbody>();
        body->useGravity = c.useGravity;
        body->isKinematic = c.isKinematic;
        body->velocity = c.velocity;
        world.step();
        expectNear(o->transform().position(), c.after, 1e-6f);
        world.destroy(o);
    }
}

// A part pulled out of its socket gets a body while still inside the socket's collider:
// it falls out rather than sticking.
TEST_F(PhysicsTest, BodyStartingInsideAColliderFallsFreeOfIt) {
    box("Socket", {0, 0, 0}, {2, 2, 2});
    box("Ground", {0, -10, 0}, {10, 1, 10});
    // Covers y from 0 to 1, wholly inside the socket, which covers -1 to 1.
    BoxCollider* pin = box("Pin", {0, 0.5f, 0}, {0.2f, 1, 0.2f});
    Object* part = recorded(pin);
    part->add<Rigidbody>();
    world.advance(3);
    // The ground's top is at -9.5 and the pin's half height 0.5. Falling the 9.5 units from 0.5
    // takes about 1.4 s of the 3.
    EXPECT_NEAR(part->transform().position().y, -9, 1e-3f);
    // The socket is absent: an overlap that was there from the start is not reported as a hit.
    EXPECT_EQ(take(), (Lines{"Pin hit Ground"}));
}

}  // namespace
