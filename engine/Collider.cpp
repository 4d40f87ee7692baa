/*
 * Answers geometric questions about a collider: where a ray enters it, whether two solids share
 * volume, and which of its points is nearest to a given one. The queries build a world-space
 * ColliderShape through shape() and branch on its sphere flag, so the helpers work on plain values
 * and never touch the component. mayHit is the exception: it works from the transform and
 * localReach alone, to spare the cost of a shape. Ray directions must have unit length, since
 * distances are read straight from dot products.
 */
#include "engine/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/World.h"

namespace {

// The point in (or on) the box nearest to p.
Vec3 closestOnBox(const ColliderShape& box, Vec3 p) {
    // The offset is measured along each box axis and clamped to that half extent. With half
    // extents of 1, an offset of (3, 0.5, 0) becomes (1, 0.5, 0); a point inside is not clamped
    // and comes back as itself, up to rounding.
    Vec3 d = p - box.center;
    Vec3 q = box.center;
    for (int i = 0; i < 3; ++i) {
        float h = box.halfExtents[i];
        q += box.axes[i] * std::clamp(Vec3::dot(d, box.axes[i]), -h, h);
    }
    return q;
}

// Entry point of the ray; a ray leaving from inside (or from the surface outwards) misses.
std::optional<RaycastHit> rayBox(const ColliderShape& box, const Ray& ray, float maxDistance) {
    Vec3 d = ray.origin - box.center;
    // The ray is inside the box where its intervals between the three pairs of faces overlap, so
    // tNear keeps the latest entry and tFar the earliest exit.
    float tNear = -INFINITY, tFar = INFINITY;
    Vec3 normal;
    for (int i = 0; i < 3; ++i) {
        float o = Vec3::dot(d, box.axes[i]);
        float dir = Vec3::dot(ray.direction, box.axes[i]);
        float h = box.halfExtents[i];
        // A ray parallel to these faces never crosses them: it misses if it runs outside the pair,
        // and otherwise the pair sets no limit. This also avoids dividing by zero.
        if (std::fabs(dir) < 1e-12f) {
            if (std::fabs(o) > h) return std::nullopt;
            continue;
        }
        float t1 = (-h - o) / dir, t2 = (h - o) / dir;
        float near = std::min(t1, t2), far = std::max(t1, t2);
        // The face entered last is the one actually hit, and its normal points against the ray.
        // From z = -5 towards +z with a half extent of 1, near is 4, far is 6 and the normal is
        // -z.
        if (near > tNear) {
            tNear = near;
            normal = box.axes[i] * (dir > 0 ? -1.0f : 1.0f);
        }
        tFar = std::min(tFar, far);
        if (tNear > tFar) return std::nullopt;
    }
    // A start inside gives a negative entry and so a miss, while a start on a face heading inwards
    // gives a hit at distance 0.
    if (tNear < 0 || tNear > maxDistance) return std::nullopt;
    RaycastHit hit;
    hit.point = ray.origin + ray.direction * tNear;
    hit.normal = normal;
    hit.distance = tNear;
    return hit;
}

std::optional<RaycastHit> raySphere(const ColliderShape& sphere, const Ray& ray, float maxDistance) {
    Vec3 oc = ray.origin - sphere.center;
    // Solves t² + 2bt + c = 0, which holds only for a unit direction. A sphere of radius 1 centred
    // 5 ahead gives b = -5, c = 24, disc = 1 and t = 4.
    float b = Vec3::dot(oc, ray.direction);
    float c = oc.sqrLength() - sphere.radius * sphere.radius;
    if (c < 0) return std::nullopt;  // starts inside
    float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return std::nullopt;
    RaycastHit hit;
    hit.point = ray.origin + ray.direction * t;
    hit.normal = (hit.point - sphere.center).normalized();
    hit.distance = t;
    return hit;
}

// Separating axes: the 3 + 3 face normals and the 9 edge cross products.
bool boxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    Vec3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = a.axes[i];
    for (int i = 0; i < 3; ++i) axes[n++] = b.axes[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) axes[n++] = Vec3::cross(a.axes[i], b.axes[j]);
    Vec3 between = b.center - a.center;
    for (Vec3 axis : axes) {
        float length = axis.length();
        if (length < 1e-6f) continue;  // parallel edges give no axis
        axis = axis / length;
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += a.halfExtents[i] * std::fabs(Vec3::dot(a.axes[i], axis));
            rb += b.halfExtents[i] * std::fabs(Vec3::dot(b.axes[i], axis));
        }
        // Equality counts as separated, so touching is no overlap: cubes with half extents of 0.5
        // and centres 1 apart along x give 1 >= 0.5 + 0.5.
        if (std::fabs(Vec3::dot(between, axis)) >= ra + rb) return false;
    }
    return true;
}

bool shapesOverlap(const ColliderShape& a, const ColliderShape& b) {
    if (a.sphere && b.sphere) {
        float reach = a.radius + b.radius;
        return (a.center - b.center).sqrLength() < reach * reach;
    }
    if (a.sphere || b.sphere) {
        const ColliderShape& sphere = a.sphere ? a : b;
        const ColliderShape& box = a.sphere ? b : a;
        // A sphere centre inside the box is its own nearest point, so the distance is about 0 and
        // any sphere of real size overlaps.
        return (closestOnBox(box, sphere.center) - sphere.center).sqrLength() < sphere.radius * sphere.radius;
    }
    return boxesOverlap(a, b);
}

}  // namespace

std::optional<RaycastHit> Collider::raycast(const Ray& ray, float maxDistance) const {
    ColliderShape s = shape();
    auto hit = s.sphere ? raySphere(s, ray, maxDistance) : rayBox(s, ray, maxDistance);
    if (hit) {
        // The ray helpers fill in only point, normal and distance; the owner is added here. The
        // cast is needed because the query is const while the hit carries a mutable pointer.
        hit->collider = const_cast<Collider*>(this);
        hit->object = &object();
    }
    return hit;
}

bool Collider::mayHit(const Ray& ray, float maxDistance) const {
    const Transform& mine = transform();
    Vec3 origin = mine.position();  // brings the version up to date
    if (mine.version() != placedVersion_) {
        // The largest scale along the parent chain bounds any stretch of the local reach.
        float scale = 1;
        for (const Transform* t = &mine; t; t = t->parent()) {
            Vec3 s = t->localScale();
            // The factors multiply down the chain, so a local scale of (2, 1, 1) under a parent of
            // (1, 3, 1) gives 6, which may be more than the real stretch but never less.
            scale *= std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
        }
        placedScale_ = scale;
        placedVersion_ = mine.version();
    }
    // Only the scale is cached; the reach is asked for each time because the collider's own fields
    // can change without a new transform version.
    float r = localReach() * placedScale_;
    Vec3 toCentre = origin - ray.origin;
    float along = Vec3::dot(toCentre, ray.direction);
    // Rejects a bounding sphere wholly behind the origin or wholly past maxDistance. What remains
    // compares the squared distance from the centre to the ray's line with r².
    if (along < -r || along - r > maxDistance) return false;
    return toCentre.sqrLength() - along * along <= r * r;
}

void boxAround(const ColliderShape& s, Vec3& low, Vec3& high) {
    for (int k = 0; k < 3; ++k) {
        float half = s.radius;
        if (!s.sphere) {
            half = 0;
            // Each box axis adds its share along world axis k. A box with half extents of 1 turned
            // 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x.
            for (int i = 0; i < 3; ++i) half += std::fabs(s.axes[i][k]) * s.halfExtents[i];
        }
        // The margin grows with the coordinates because float rounding does too: a centre at 1000
        // with a half size of 1 gets about 0.01.
        float margin = 1e-5f * (std::fabs(s.center[k]) + half) + 1e-6f;
        low[k] = s.center[k] - half - margin;
        high[k] = s.center[k] + half + margin;
        if (!std::isfinite(low[k]) || !std::isfinite(high[k])) {
            low[k] = -INFINITY;
            high[k] = INFINITY;
        }
    }
}

bool Collider::overlaps(const Collider& other) const { return shapesOverlap(shape(), other.shape()); }
bool Collider::overlap(const ColliderShape& a, const ColliderShape& b) { return shapesOverlap(a, b); }

Vec3 Collider::closestPoint(Vec3 point) const {
    ColliderShape s = shape();
    if (!s.sphere) return closestOnBox(s, point);
    Vec3 out = point - s.center;
    // Returning early for inner points also keeps a zero offset from being normalised.
    if (out.sqrLength() <= s.radius * s.radius) return point;
    return s.center + out.normalized() * s.radius;
}

bool Collider::inPhysics() const { return registered_ && !object().destroyed(); }

// A subclass that overrides this or onDisable must call the base version, or registered_ and the
// physics list no longer follow the enabled state.
void Collider::onEnable() {
    world().physics().addCollider(*this);
    registered_ = true;
}

void Collider::onDisable() {
    world().physics().removeCollider(*this);
    registered_ = false;
}
