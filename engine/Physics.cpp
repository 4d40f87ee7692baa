#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/EngineComponents.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/World.h"

namespace {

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
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        if (o.destroyed() || !o.activeInHierarchy()) return;
        Component* c = o.components()[i].get();
        if (c->enabled()) hook(*c);
    }
}

// The body that carries a collider: the nearest one on its object or above.
Rigidbody* bodyOf(const Collider& c) {
    for (Object* o = &c.object(); o; o = o->parent())
        for (auto& component : o->components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->registered())
                return body;
    return nullptr;
}

bool anyOverlap(const std::vector<Collider*>& mine, const std::vector<Collider*>& others) {
    for (Collider* a : mine)
        for (Collider* b : others)
            if (a->overlaps(*b)) return true;
    return false;
}

constexpr float sweepStep = 0.05f;  // longest move between overlap samples
constexpr int contactRefinements = 20;

}  // namespace

// ---- registry

void Physics::addCollider(Collider& collider) { colliders_.push_back(&collider); }

void Physics::removeCollider(Collider& collider) { std::erase(colliders_, &collider); }

void Physics::addBody(Rigidbody& body) { bodies_.push_back(&body); }

void Physics::removeBody(Rigidbody& body) { std::erase(bodies_, &body); }

// ---- rays

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, unsigned layerMask) const {
    Ray unit{ray.origin, ray.direction.normalized()};
    if (unit.direction == Vec3::zero()) return std::nullopt;
    std::optional<RaycastHit> nearest;
    for (Collider* c : colliders_) {
        if (!rayable(*c, layerMask) || !c->mayHit(unit, maxDistance)) continue;
        auto hit = c->raycast(unit, maxDistance);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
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
    if (length == 0) return std::nullopt;
    return raycast({from, along / length}, length, layerMask);
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, unsigned layerMask) const {
    std::vector<RaycastHit> hits;
    Ray unit{ray.origin, ray.direction.normalized()};
    if (unit.direction == Vec3::zero()) return hits;
    for (Collider* c : colliders_)
        if (rayable(*c, layerMask) && c->mayHit(unit, maxDistance))
            if (auto hit = c->raycast(unit, maxDistance)) hits.push_back(*hit);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// ---- the step

void Physics::step(float delta) {
    std::vector<PendingCollision> collisions;
    moveBodies(delta, collisions);
    updateTriggers();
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
        if (body->useGravity) body->velocity += gravity * delta;
        Vec3 move = body->velocity * delta;
        if (move == Vec3::zero()) continue;  // resting: contacts stay as they were
        std::vector<Contact> touched;
        for (int axis = 0; axis < 3; ++axis)
            if (move[axis] != 0 && moveAlongAxis(*body, axis, move[axis], touched)) body->velocity[axis] = 0;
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
    std::erase_if(others, [&](Collider* other) {
        return std::any_of(mine.begin(), mine.end(), [&](Collider* m) { return m->overlaps(*other); });
    });

    Transform& t = body.transform();
    const Vec3 start = t.position();
    auto placeAt = [&](float fraction) {
        Vec3 p = start;
        p[axis] += amount * fraction;
        t.setPosition(p);
    };
    if (mine.empty() || others.empty()) {
        placeAt(1);
        return false;
    }

    int samples = std::max(1, int(std::ceil(std::fabs(amount) / sweepStep)));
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
    placeAt(blocked);
    for (Collider* other : others)
        for (Collider* m : mine)
            if (m->overlaps(*other)) {
                if (std::none_of(touched.begin(), touched.end(), [&](const Contact& c) { return c.other == other; }))
                    touched.push_back({m, other});
                break;
            }
    for (int i = 0; i < contactRefinements; ++i) {
        float mid = (free + blocked) / 2;
        placeAt(mid);
        if (anyOverlap(mine, others)) blocked = mid;
        else free = mid;
    }
    placeAt(free);
    return true;
}

// Every trigger against every other collider; pairs on one object are skipped. A pair
// whose collider is destroyed goes without an exit; a disabled or deactivated one exits.
void Physics::updateTriggers() {
    // Each trigger against every other collider; pairs keep registration order (a before b).
    live_.clear();
    for (Collider* c : colliders_)
        if (c->inPhysics()) live_.push_back(c);
    std::vector<TriggerPair> now;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        if (!live_[i]->isTrigger) continue;
        for (std::size_t j = 0; j < live_.size(); ++j) {
            if (j == i || (live_[j]->isTrigger && j < i)) continue;
            Collider* a = live_[std::min(i, j)];
            Collider* b = live_[std::max(i, j)];
            if (&a->object() == &b->object()) continue;
            if (a->overlaps(*b)) now.push_back({a, b, a, b});
        }
    }
    // Pairs found from the later trigger's side were added out of order.
    std::sort(now.begin(), now.end(), [&](const TriggerPair& p, const TriggerPair& q) {
        auto index = [&](Collider* c) { return std::find(live_.begin(), live_.end(), c) - live_.begin(); };
        return std::make_pair(index(p.rawA), index(p.rawB)) < std::make_pair(index(q.rawA), index(q.rawB));
    });

    auto destroyedPair = [](const TriggerPair& p) {
        return !p.a.get() || !p.b.get() || p.rawA->object().destroyed() || p.rawB->object().destroyed();
    };
    auto same = [](const TriggerPair& p, const TriggerPair& q) { return p.rawA == q.rawA && p.rawB == q.rawB; };
    std::vector<TriggerPair> before;
    for (const TriggerPair& p : triggerPairs_)
        if (!destroyedPair(p)) before.push_back(p);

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
            if (!p.a.get() || !p.b.get()) continue;
            tellObject(p.rawB->object(), [&](Component& c) {
                if (enter) c.onTriggerEnter(*p.rawA);
                else c.onTriggerExit(*p.rawA);
            });
        }
    };
    tell(exits, false);
    tell(enters, true);
}

void registerPhysicsComponents() {
    registry().add<BoxCollider>("BoxCollider");
    registry().add<SphereCollider>("SphereCollider");
    registry().add<MeshCollider>("MeshCollider");
    registry().add<Rigidbody>("Rigidbody");
    registry().add<Camera>("Camera");
}
