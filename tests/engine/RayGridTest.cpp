/*
 * Checks physics ray queries against a brute-force oracle that tries the registered colliders in
 * turn. RayCrowd builds a seeded random scene, changes it between rounds, and asks both sides the
 * same questions, so a stale or misplaced grid entry shows up as a different collider, distance or
 * hit count. Equal distances are part of the contract: the collider registered first has to win,
 * and pairs of identical boxes exist to provoke such ties. Parents must be filled before colliders
 * or twins are made, because both draw from that list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Mesh.h"
#include "engine/Physics.h"
#include "engine/World.h"

namespace {

std::string numbered(const char* name, int n) {
    std::string s = name;
    s += std::to_string(n);
    return s;
}

bool onLayer(const Collider& c, unsigned layerMask) {
    int layer = c.object().layer();
    // The range check comes first because shifting by a negative count, or by 32 or more, is
    // undefined for a 32-bit mask. Layer 3 with mask 8 gives 8 >> 3 = 1, a match; layer 0 with the
    // same mask gives 0.
    return layer >= 0 && layer < 32 && (layerMask >> layer) & 1u;
}

bool rayable(const Collider& c, unsigned layerMask) {
    return c.inPhysics() && !c.isTrigger && onLayer(c, layerMask);
}

// Every registered collider in turn, the way rays were answered before any grid.
std::optional<RaycastHit> everyColliderRaycast(const Physics& physics, const Ray& ray, float maxDistance,
                                               unsigned layerMask) {
    // Callers pass directions of any length. Normalizing here makes hit distances and maxDistance
    // use the same unit, whatever the length of the ray's direction.
    Ray unit{ray.origin, ray.direction.normalized()};
    std::optional<RaycastHit> nearest;
    for (Collider* c : physics.colliders()) {
        if (!rayable(*c, layerMask) || !c->mayHit(unit, maxDistance)) continue;
        auto hit = c->raycast(unit, maxDistance);
        // Strictly less, so on equal distances the collider met first in registration order stays.
        // With <= the later twin would win and the oracle would demand the opposite tie rule.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::vector<RaycastHit> everyColliderRaycastAll(const Physics& physics, const Ray& ray, float maxDistance,
                                                unsigned layerMask) {
    Ray unit{ray.origin, ray.direction.normalized()};
    std::vector<RaycastHit> hits;
    for (Collider* c : physics.colliders())
        if (rayable(*c, layerMask) && c->mayHit(unit, maxDistance))
            if (auto hit = c->raycast(unit, maxDistance)) hits.push_back(*hit);
    // A stable sort keeps registration order among equal distances, matching the tie rule of the
    // single-hit search. A plain std::sort could swap twins and make the comparison random.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// A crowd of boxes, spheres and mesh boxes, some under turned and stretched parents, some
// triggers, and twins in one place for ties; between rounds of random rays a few or many of
// them move, turn, grow, switch off and on, change layer, parent or mesh, or go.
struct RayCrowd : ::testing::Test {
    World world;
    // Bound from world, so it has to be declared after it; members are initialized in declaration
    // order.
    Physics& physics = world.physics();
    // A fixed seed lets a failing round and ray come up again on the same build.
    std::mt19937 random{20270101};
    // The colliders that change() may alter. A collider leaves this list as soon as its object is
    // destroyed, so no later draw can pick it.
    std::vector<Collider*> crowd;
    std::vector<Object*> parents;
    std::vector<Collider*> laterTwins;
    Mesh meshA{"a"}, meshB{"b"};

    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    // The distribution includes both ends, hence count - 1: pick(3) gives 0, 1 or 2. The count
    // must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    // Braced lists are evaluated left to right, so x, y and z take their random numbers in a fixed
    // order.
    Vec3 point(float reach) { return {uniform(-reach, reach), uniform(-reach, reach), uniform(-reach, reach)}; }
    Quat turn() { return Quat::euler({uniform(0, 360), uniform(0, 360), uniform(0, 360)}); }

    Collider* addOne(int n) {
        // One object in three gets a parent, so its collider inherits that parent's turn and
        // uneven scale.
        Object* parent = pick(3) == 0 ? parents[std::size_t(pick(int(parents.size())))] : nullptr;
        Object* o = world.create(numbered("c", n), parent);
        o->transform().setLocalPosition(point(8));
        if (pick(2)) o->transform().setLocalRotation(turn());
        Collider* c = nullptr;
        switch (pick(3)) {
        case 0: {
            auto* box = o->add<BoxCollider>();
            box->size = {uniform(0.05f, 2), uniform(0.05f, 2), uniform(0.05f, 2)};
            c = box;
            break;
        }
        case 1: {
            auto* sphere = o->add<SphereCollider>();
            sphere->radius = uniform(0.05f, 1.2f);
            c = sphere;
            break;
        }
        default: {
            auto* mesh = o->add<MeshCollider>();
            mesh->bounds = {uniform(0.1f, 2), uniform(0.1f, 2), uniform(0.1f, 2)};
            // Half of the mesh colliders keep no mesh and have only their own bounds; the others
            // share meshA or meshB, so one mesh edit reaches many colliders at once.
            if (pick(2)) mesh->mesh = pick(2) ? &meshA : &meshB;
            c = mesh;
        }
        }
        if (pick(4) == 0) c->center = point(0.5f);
        c->isTrigger = pick(10) == 0;
        // One in six goes on layer 3, the layer that the narrow mask in expectSameAnswers() asks
        // for.
        o->setLayer(pick(6) == 0 ? 3 : 0);
        crowd.push_back(c);
        return c;
    }

    // Two equal boxes, one registered after the other; the crowd's changes pass them by.
    void twins(int n) {
        Object* parent = parents[std::size_t(n) % parents.size()];
        // Position and rotation are drawn once, before the loop, so that both boxes get identical
        // values and a ray hits them at exactly equal distances.
        Vec3 at = point(3);
        Quat turned = turn();
        for (int k = 0; k < 2; ++k) {
            Object* o = world.create(numbered("twin", n), parent);
            o->transform().setLocalPosition(at);
            o->transform().setLocalRotation(turned);
            o->add<BoxCollider>()->size = {0.8f, 0.6f, 0.4f};
            if (k == 1) laterTwins.push_back(o->get<BoxCollider>());
        }
    }

    void change(Collider* c) {
        Object& o = c->object();
        // Each draw makes one kind of change, and the grid has to notice it by the next ray.
        // Fields such as center, size and isTrigger are written directly, with no setter call to
        // announce them.
        switch (pick(12)) {
        case 0: o.transform().setLocalPosition(point(8)); break;
        case 1: o.transform().setLocalRotation(turn()); break;
        case 2: o.transform().setLocalScale({uniform(0.3f, 2), uniform(0.3f, 2), uniform(0.3f, 2)}); break;
        case 3: c->center = point(1); break;
        case 4:
            if (auto* box = dynamic_cast<BoxCollider*>(c)) box->size = {uniform(0.05f, 3), uniform(0.05f, 3), uniform(0.05f, 3)};
            if (auto* sphere = dynamic_cast<SphereCollider*>(c)) sphere->radius = uniform(0.05f, 2);
            if (auto* mesh = dynamic_cast<MeshCollider*>(c)) mesh->bounds = {uniform(0.1f, 3), uniform(0.1f, 3), uniform(0.1f, 3)};
            break;
        case 5: c->setEnabled(!c->enabled()); break;
        case 6: o.setActive(!o.activeSelf()); break;
        case 7: o.setLayer(o.layer() == 0 ? 3 : 0); break;
        case 8: c->isTrigger = !c->isTrigger; break;
        case 9: o.setParent(pick(2) ? parents[std::size_t(pick(int(parents.size())))] : nullptr, pick(2)); break;
        case 10:
            // A collider without a mesh gets meshA here, since null is not &meshA. Other collider
            // kinds are left as they are.
            if (auto* mesh = dynamic_cast<MeshCollider*>(c)) mesh->mesh = mesh->mesh == &meshA ? &meshB : &meshA;
            break;
        default:
            world.destroy(&o);
            // The pointer is dropped at once, before a later world.step() clears the destroyed
            // object away.
            std::erase(crowd, c);
        }
    }

    // Fires random rays and compares the single-hit and all-hits answers with the oracle. A
    // quarter aim at a crowd member, a quarter (a third of the remaining three quarters) at twins,
    // and half go anywhere. A failed ASSERT leaves only this function, so the caller's later
    // rounds still run.
    void expectSameAnswers(int rays) {
        for (int r = 0; r < rays; ++r) {
            Ray ray{point(12), point(1)};
            if (pick(4) == 0) {  // at a collider
                Collider* target = crowd[std::size_t(pick(int(crowd.size())))];
                ray.direction = target->transform().position() - ray.origin;
            } else if (pick(3) == 0) {  // at a pair of twins from near by
                Vec3 away = point(1).normalized();
                Collider* target = laterTwins[std::size_t(pick(int(laterTwins.size())))];
                // The start lies outside the twin: half the diagonal of a 0.8 x 0.6 x 0.4 box is
                // about 0.54, at most 1.08 under a parent scale of 2, and the ray starts at least
                // 1.5 away.
                ray = {target->transform().position() + away * uniform(1.5f, 4), away * -1};
            }
            float maxDistance = pick(3) == 0 ? INFINITY : uniform(0, 25);
            unsigned mask = pick(4) == 0 ? 1u << 3 : ~0u;
            SCOPED_TRACE(numbered("ray ", r));
            auto expected = everyColliderRaycast(physics, ray, maxDistance, mask);
            auto actual = physics.raycast(ray, maxDistance, mask);
            ASSERT_EQ(actual.has_value(), expected.has_value());
            if (expected) {
                EXPECT_EQ(actual->collider, expected->collider);
                // Compared exactly, with no tolerance: the grid may narrow down which colliders
                // are tried but must not change the computed distance.
                EXPECT_EQ(actual->distance, expected->distance);
            }
            auto all = physics.raycastAll(ray, maxDistance, mask);
            auto expectedAll = everyColliderRaycastAll(physics, ray, maxDistance, mask);
            ASSERT_EQ(all.size(), expectedAll.size());
            for (std::size_t k = 0; k < all.size(); ++k) EXPECT_EQ(all[k].collider, expectedAll[k].collider);
        }
    }
};

TEST_F(RayCrowd, RaysThroughTheGridAnswerAsEveryColliderTriedInTurn) {
    meshA.boundsSize = {1, 0.5f, 2};
    meshB.boundsCenter = {0.2f, 0, 0};
    for (int i = 0; i < 4; ++i) {
        Object* p = world.create(numbered("parent", i));
        p->transform().setLocalPosition(point(4));
        p->transform().setLocalRotation(turn());
        p->transform().setLocalScale({uniform(0.5f, 2), uniform(0.5f, 2), uniform(0.5f, 2)});
        parents.push_back(p);
    }
    Object* endless = nullptr;
    int made = 0;
    for (; made < 300; ++made) addOne(made);
    for (int i = 0; i < 20; ++i) twins(i);
    world.step();

    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(numbered("round ", round));
        // A quiet round, a few changes, or a crowd on the move.
        int changes = round % 3 == 0 ? 0 : round % 3 == 1 ? 1 + pick(4) : 150;
        for (int k = 0; k < changes && !crowd.empty(); ++k) change(crowd[std::size_t(pick(int(crowd.size())))]);
        if (round % 3 == 1)  // written in place: the later of a pair is looked at afresh
            for (int k = 0; k < 3; ++k) {
                // Writing back the same position keeps the tie exact while still counting as a
                // write. The earlier twin must go on winning, so the order of updates must not
                // replace the order of registration.
                Transform& t = laterTwins[std::size_t(pick(int(laterTwins.size())))]->transform();
                t.setLocalPosition(t.localPosition());
            }
        if (round % 5 == 0) {
            // No collider is touched here, only the mesh they point to, so cached bounds have to
            // follow the mesh as well.
            meshA.boundsSize = {uniform(0.1f, 3), uniform(0.1f, 3), uniform(0.1f, 3)};  // a shared mesh resized
            for (int k = 0; k < 5; ++k) addOne(made++);
        }
        // It takes part in the rays of rounds 20, 21 and 22 and is destroyed before those of round
        // 23. An infinite extent cannot be spread over a finite number of cells, so it needs an
        // answer of its own.
        if (round == 20) endless = world.create("endless");  // a box with no end, for a while
        if (round == 20) endless->add<BoxCollider>()->size = {INFINITY, 1, 1};
        if (round == 23) world.destroy(endless);
        expectSameAnswers(150);
        // Steps come after rounds 3, 7, 11 and so on. Objects destroyed in between are queried
        // before the step that clears them, and both sides must agree on them then too.
        if (round % 4 == 3) world.step();  // the destroyed go
    }
}

}  // namespace
