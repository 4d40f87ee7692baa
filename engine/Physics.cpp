/*
 * Finds what rays hit, moves bodies against solid colliders, and reports collisions and trigger
 * changes. A step moves the bodies first, then compares the trigger overlaps at the new places
 * with those of the last step and tells of the changes, and last sends the collisions gathered
 * during the move. Hooks may destroy or deactivate things, so waiting pairs hold references that
 * are looked at again before they are told. The collider list and the ray grid share their indices
 * and are changed together.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/EngineComponents.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/World.h"

namespace {

// One mask bit for each layer from 0 to 31: a mask of 8 lets layer 3 through. The range is checked
// first because a shift by a negative count or by 32 and more is undefined.
bool onLayer(const Collider& c, unsigned layerMask) {
    int layer = c.object().layer();
    return layer >= 0 && layer < 32 && (layerMask >> layer) & 1u;
}

bool rayable(const Collider& c, unsigned layerMask) {
    return c.inPhysics() && !c.isTrigger && onLayer(c, layerMask);
}

// Hooks go to the enabled components of an active object, until one deactivates it.
template <class F>
void tellObject(Object& o, F&& hook) {
    // Size and component are read anew by index each turn, because a hook may add components and
    // so move the list's storage.
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        if (o.destroyed() || !o.activeInHierarchy()) return;
        Component* c = o.components()[i].get();
        if (c->enabled()) hook(*c);
    }
}

// The body that carries a collider: the nearest one on its object or above.
Rigidbody* bodyOf(const Collider& c) {
    // A collider on a child without a body of its own thus moves with its ancestor's. A body that
    // is not registered is passed over and the climb goes on.
    for (Object* o = &c.object(); o; o = o->parent())
        for (auto& component : o->components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->registered())
                return body;
    return nullptr;
}

// Tests the colliders where their transforms now stand, so the caller places the body first.
bool anyOverlap(const std::vector<Collider*>& mine, const std::vector<Collider*>& others) {
    for (Collider* a : mine)
        for (Collider* b : others)
            if (a->overlaps(*b)) return true;
    return false;
}

constexpr float sweepStep = 0.05f;  // longest move between overlap samples
// Each refinement halves an interval of at most 0.05 units, so 20 of them leave about 5e-8.
constexpr int contactRefinements = 20;

}  // namespace

// ---- registry

void Physics::addCollider(Collider& collider) {
    // Appended, so that an index here is both the order of registration and the number the grid
    // passes to the ray tests.
    colliders_.push_back(&collider);
    rayGrid_.add(collider);
}

void Physics::removeCollider(Collider& collider) {
    auto found = std::find(colliders_.begin(), colliders_.end(), &collider);
    if (found == colliders_.end()) return;
    // The grid gets the index while the list still holds the collider; the erase then moves the
    // later ones down by one.
    rayGrid_.remove(std::size_t(found - colliders_.begin()));
    colliders_.erase(found);
}

void Physics::addBody(Rigidbody& body) { bodies_.push_back(&body); }

void Physics::removeBody(Rigidbody& body) { std::erase(bodies_, &body); }

// ---- rays

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, unsigned layerMask) const {
    Ray unit{ray.origin, ray.direction.normalized()};
    if (unit.direction == Vec3::zero()) return std::nullopt;
    std::optional<RaycastHit> nearest;
    std::size_t nearestIndex = 0;
    // Ties go to the first registered, in whatever order the colliders come.
    auto test = [&](std::size_t i) {
        Collider* c = colliders_[i];
        if (rayable(*c, layerMask) && c->mayHit(unit, maxDistance)) {
            auto hit = c->raycast(unit, maxDistance);
            if (hit && (!nearest || hit->distance < nearest->distance ||
                        (hit->distance == nearest->distance && i < nearestIndex))) {
                nearest = hit;
                nearestIndex = i;
            }
        }
        // Tells the grid how far away the nearest hit is, INFINITY while there is none; the plain
        // loop below ignores it.
        return nearest ? nearest->distance : INFINITY;
    };
    // Colliders may have moved since the last ray, so the grid is refreshed before it is asked. A
    // ray it cannot trace is tested against every collider instead.
    rayGrid_.update();
    if (rayGrid_.traceable(unit, maxDistance)) rayGrid_.trace(unit, maxDistance, test);
    else
        for (std::size_t i = 0; i < colliders_.size(); ++i) test(i);
    return nearest;
}

std::optional<RaycastHit> Physics::raycastFromScreen(Vec2 screenPoint, float maxDistance) const {
    Camera* camera = Camera::main(world_);
    if (!camera) return std::nullopt;
    return raycast(camera->screenPointToRay({screenPoint.x, screenPoint.y, 0}), maxDistance);
}

std::optional<RaycastHit> Physics::linecast(Vec3 from, Vec3 to, unsigned layerMask) const {
    Vec3 along = to - from;
    float length = along.length();
    // Equal points give no direction, and the division below would be by zero.
    if (length == 0) return std::nullopt;
    return raycast({from, along / length}, length, layerMask);
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, unsigned layerMask) const {
    std::vector<RaycastHit> hits;
    Ray unit{ray.origin, ray.direction.normalized()};
    if (unit.direction == Vec3::zero()) return hits;
    std::vector<std::pair<std::size_t, RaycastHit>> found;
    auto test = [&](std::size_t i) {
        Collider* c = colliders_[i];
        if (rayable(*c, layerMask) && c->mayHit(unit, maxDistance))
            if (auto hit = c->raycast(unit, maxDistance)) found.emplace_back(i, *hit);
        // INFINITY even after a hit, unlike in raycast: all hits are wanted, so a near one must
        // not shorten the search.
        return INFINITY;
    };
    rayGrid_.update();
    if (rayGrid_.traceable(unit, maxDistance)) rayGrid_.trace(unit, maxDistance, test);
    else
        for (std::size_t i = 0; i < colliders_.size(); ++i) test(i);
    // In registration order, then nearest first: equal distances keep that order.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& f : found) hits.push_back(f.second);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// ---- the step

void Physics::step(float delta) {
    std::vector<PendingCollision> collisions;
    moveBodies(delta, collisions);
    updateTriggers();
    // Trigger hooks have run by now and may have destroyed one of the three; its reference then
    // gives null and the collision is dropped.
    for (const PendingCollision& p : collisions) {
        auto* mine = static_cast<Collider*>(p.mine.get());
        auto* other = static_cast<Collider*>(p.other.get());
        auto* body = static_cast<Rigidbody*>(p.body.get());
        if (!mine || !other || !body) continue;
        Collision withOther{other, &other->object(), p.point};
        Collision withBody{mine, &mine->object(), p.point};
        tellObject(body->object(), [&](Component& c) { c.onCollisionEnter(withOther); });
        tellObject(other->object(), [&](Component& c) { c.onCollisionEnter(withBody); });
    }
}

void Physics::moveBodies(float delta, std::vector<PendingCollision>& collisions) {
    for (Rigidbody* body : bodies_) {
        if (body->isKinematic || body->object().destroyed()) continue;
        // Velocity changes before the move is taken from it: from rest, gravity of -10 and a delta
        // of 0.1 give a velocity of -1 and a move of -0.1 in the same step.
        if (body->useGravity) body->velocity += gravity * delta;
        Vec3 move = body->velocity * delta;
        if (move == Vec3::zero()) continue;  // resting: contacts stay as they were
        std::vector<Contact> touched;
        // One axis at a time, so a body stopped by the floor along y can still slide along z; only
        // the blocked part of its velocity becomes zero.
        for (int axis = 0; axis < 3; ++axis)
            if (move[axis] != 0 && moveAlongAxis(*body, axis, move[axis], touched)) body->velocity[axis] = 0;
        // Rebuilt from this move's touches. A box that gravity presses onto the floor each step
        // keeps the floor as a known contact and reports it once; a collider missing from one move
        // counts as new when it is met again.
        std::vector<ComponentRef> contacts;
        for (const Contact& t : touched) {
            bool known = std::any_of(body->contacts_.begin(), body->contacts_.end(),
                                     [&](const ComponentRef& r) { return r.get() == t.other; });
            if (!known) collisions.push_back({body, t.mine, t.other, t.other->closestPoint(t.mine->shape().center)});
            contacts.emplace_back(t.other);
        }
        body->contacts_ = std::move(contacts);
    }
}

// Moves the body along one world axis until one of its colliders would enter another
// non-trigger collider; colliders it already overlaps at the start do not hold it.
bool Physics::moveAlongAxis(Rigidbody& body, int axis, float amount, std::vector<Contact>& touched) {
    std::vector<Collider*> mine, others;
    for (Collider* c : colliders_) {
        if (!c->inPhysics() || c->isTrigger) continue;
        (bodyOf(*c) == &body ? mine : others).push_back(c);
    }
    // If these stayed in, a body that starts inside another would be blocked at every sample and
    // could not get out.
    std::erase_if(others, [&](Collider* other) {
        return std::any_of(mine.begin(), mine.end(), [&](Collider* m) { return m->overlaps(*other); });
    });

    Transform& t = body.transform();
    const Vec3 start = t.position();
    // Measured from the start and not from the present place, so the search can go back and forth
    // without moves adding up.
    auto placeAt = [&](float fraction) {
        Vec3 p = start;
        p[axis] += amount * fraction;
        t.setPosition(p);
    };
    if (mine.empty() || others.empty()) {
        placeAt(1);
        return false;
    }

    // Samples lie at most sweepStep apart: a move of 0.12 takes 3, at fractions 1/3, 2/3 and 1.
    int samples = std::max(1, int(std::ceil(std::fabs(amount) / sweepStep)));
    // The last fraction found clear and the first found overlapping; -1 means none is blocked yet.
    float free = 0, blocked = -1;
    for (int k = 1; k <= samples && blocked < 0; ++k) {
        float f = float(k) / float(samples);
        placeAt(f);
        if (anyOverlap(mine, others)) blocked = f;
        else free = f;
    }
    if (blocked < 0) {
        placeAt(1);
        return false;
    }
    // Contacts are read at the blocked place, where the overlap exists; at the final, clear place
    // there would be none to find.
    placeAt(blocked);
    for (Collider* other : others)
        for (Collider* m : mine)
            if (m->overlaps(*other)) {
                // The list is shared by the three axes, so a collider met along x and again along
                // y is entered once.
                if (std::none_of(touched.begin(), touched.end(), [&](const Contact& c) { return c.other == other; }))
                    touched.push_back({m, other});
                break;
            }
    // Halves the gap between clear and blocked: with free 0, blocked 1 and a wall at 0.3, it finds
    // 0.5 blocked, 0.25 clear, 0.375 blocked, and so on towards 0.3.
    for (int i = 0; i < contactRefinements; ++i) {
        float mid = (free + blocked) / 2;
        placeAt(mid);
        if (anyOverlap(mine, others)) blocked = mid;
        else free = mid;
    }
    // Ends on the clear side. Left overlapping, the collider would be dropped from the others on
    // the next move and would no longer hold the body.
    placeAt(free);
    return true;
}

// Each trigger against every other collider, as pairs (a before b in registration order)
// in that order; pairs on one object are skipped. Only boxes that meet along x, then along
// y and z, are tested exactly.
void Physics::findTriggerPairs(std::vector<TriggerPair>& pairs) {
    // placed_ runs parallel to live_; the sort below moves only the indices in sweep_.
    placed_.resize(live_.size());
    sweep_.clear();
    for (std::size_t i = 0; i < live_.size(); ++i) {
        placed_[i].shape = live_[i]->shape();
        boxAround(placed_[i].shape, placed_[i].low, placed_[i].high);
        sweep_.push_back(int(i));
    }
    std::sort(sweep_.begin(), sweep_.end(), [&](int a, int b) {
        return placed_[a].low.x < placed_[b].low.x || (placed_[a].low.x == placed_[b].low.x && a < b);
    });
    overlapping_.clear();
    for (std::size_t k = 0; k < sweep_.size(); ++k) {
        const Placed& first = placed_[sweep_[k]];
        // Sorted by low x, so the first box that begins past this one's high edge ends the scan.
        // If this one spans 0 to 2, boxes beginning at 1 and 2 are looked at and one at 3 stops
        // the loop.
        for (std::size_t n = k + 1; n < sweep_.size() && placed_[sweep_[n]].low.x <= first.high.x; ++n) {
            // The sweep meets pairs by position; min and max restore registration order, so the
            // same two colliders form the same pair in the next step's comparison.
            int i = std::min(sweep_[k], sweep_[n]), j = std::max(sweep_[k], sweep_[n]);
            Collider* a = live_[i];
            Collider* b = live_[j];
            if ((!a->isTrigger && !b->isTrigger) || &a->object() == &b->object()) continue;
            const Placed& p = placed_[i];
            const Placed& q = placed_[j];
            if (p.high.y < q.low.y || q.high.y < p.low.y || p.high.z < q.low.z || q.high.z < p.low.z) continue;
            if (Collider::overlap(p.shape, q.shape)) overlapping_.emplace_back(i, j);
        }
    }
    std::sort(overlapping_.begin(), overlapping_.end());
    // Each collider goes in twice: as a reference that can turn null, and as a raw pointer for
    // comparing pairs.
    for (auto [i, j] : overlapping_) pairs.push_back({live_[i], live_[j], live_[i], live_[j]});
}

// A pair whose collider is destroyed goes without an exit; a disabled or deactivated one exits.
void Physics::updateTriggers() {
    live_.clear();
    bool anyTrigger = false;
    for (Collider* c : colliders_)
        if (c->inPhysics()) {
            live_.push_back(c);
            anyTrigger = anyTrigger || c->isTrigger;
        }
    std::vector<TriggerPair> now;
    // Without a trigger the list stays empty, and the pairs kept from before all become exits.
    if (anyTrigger) findTriggerPairs(now);

    auto destroyedPair = [](const TriggerPair& p) {
        // The references are tested first, since the raw pointers may be followed only while both
        // colliders exist.
        return !p.a.get() || !p.b.get() || p.rawA->object().destroyed() || p.rawB->object().destroyed();
    };
    auto same = [](const TriggerPair& p, const TriggerPair& q) { return p.rawA == q.rawA && p.rawB == q.rawB; };
    std::vector<TriggerPair> before;
    for (const TriggerPair& p : triggerPairs_)
        if (!destroyedPair(p)) before.push_back(p);

    // Pairs found only before are exits, pairs found only now are enters, and a pair in both hears
    // nothing.
    std::vector<TriggerPair> exits, enters;
    for (const TriggerPair& p : before)
        if (std::none_of(now.begin(), now.end(), [&](const TriggerPair& q) { return same(p, q); })) exits.push_back(p);
    for (const TriggerPair& p : now)
        if (std::none_of(before.begin(), before.end(), [&](const TriggerPair& q) { return same(p, q); }))
            enters.push_back(p);
    triggerPairs_ = std::move(now);

    auto tell = [](const std::vector<TriggerPair>& pairs, bool enter) {
        for (const TriggerPair& p : pairs) {
            if (!p.a.get() || !p.b.get()) continue;
            tellObject(p.rawA->object(), [&](Component& c) {
                if (enter) c.onTriggerEnter(*p.rawB);
                else c.onTriggerExit(*p.rawB);
            });
            // Hooks on the first object may have destroyed either collider, so both are checked
            // again before the second object is told.
            if (!p.a.get() || !p.b.get()) continue;
            tellObject(p.rawB->object(), [&](Component& c) {
                if (enter) c.onTriggerEnter(*p.rawA);
                else c.onTriggerExit(*p.rawA);
            });
        }
    };
    // Exits go first, so a collider passing straight from one trigger into another leaves the old
    // one before it enters the new.
    tell(exits, false);
    tell(enters, true);
}

// Must run before Object::add can make any of these by type name.
void registerPhysicsComponents() {
    registry().add<BoxCollider>("BoxCollider");
    registry().add<SphereCollider>("SphereCollider");
    registry().add<MeshCollider>("MeshCollider");
    registry().add<Rigidbody>("Rigidbody");
    registry().add<Camera>("Camera");
}
