#pragma once
#include <cmath>
#include <vector>

#include "engine/Collider.h"
#include "engine/Ray.h"

class Transform;

// Where rays look for colliders: each collider's world box, kept in a uniform grid of cells
// so that a ray meets only the colliders near its path. The boxes are checked against the
// transform's version and the collider's own values before every ray, since those values
// are public and change unseen; a collider that changed is kept aside and met by every ray
// until the grid is built again.
class RayGrid {
public:
    // Kept in step with the registered colliders, by their index.
    void add(Collider& collider);
    void remove(std::size_t index);

    // Brings every box up to date, and the grid when it pays.
    void update();
    // Whether trace can take this ray: while much moves it tries every box in turn, which
    // takes any ray; through the cells, the ray and every box must be finite and the ray
    // start not too far off. If not, every collider must be tried.
    bool traceable(const Ray& ray, float maxDistance) const;
    // Calls visit(index) once for each collider the ray may touch within maxDistance, through
    // the cells nearest first; visit gives back the distance past which nothing is wanted.
    template <class Visit>
    void trace(const Ray& ray, float maxDistance, Visit&& visit);

private:
    // Everywhere: in aside_ for good, as too large or not finite.
    enum class Place { Unknown, Cells, Aside, Everywhere };
    // What a box is worked out from, as of the box; read for every collider before each ray.
    struct Watch {
        Collider* collider;
        const Transform* transform;
        unsigned long version = ~0ul;
        LocalBox local;
    };
    struct Entry {
        Vec3 low, high;
        bool finite = false;
        Place place = Place::Unknown;
        unsigned seen = 0;  // the last trace that visited it
    };

    void build();
    // The span of the ray inside the box, within [0, maxDistance]; false when it misses.
    static bool clip(const Ray& ray, float maxDistance, Vec3 low, Vec3 high, float& enter, float& exit);
    int cellOf(float x, int axis) const;

    std::vector<Watch> watches_;
    std::vector<Entry> entries_;
    std::vector<int> aside_;       // moved since the build, or reaching too many cells
    bool stale_ = true;            // cells no longer match the entries' indices
    bool scanAll_ = true;          // too much moves at once: every box is tried
    int unbounded_ = 0;            // entries whose box is not finite
    unsigned trace_ = 0;

    Vec3 origin_, low_, high_;     // the grid's corner, and the box of everything in cells
    float cell_ = 1, slack_ = 0;
    int dims_[3] = {0, 0, 0};
    std::vector<int> cellStart_;   // per cell, where its entries begin in cellEntries_
    std::vector<int> cellEntries_;
    std::vector<int> fill_;
};

template <class Visit>
void RayGrid::trace(const Ray& ray, float maxDistance, Visit&& visit) {
    ++trace_;
    float enough = INFINITY;
    if (trace_ == 0) {
        for (Entry& e : entries_) e.seen = 0;
        trace_ = 1;
    }
    auto once = [&](int i) {
        Entry& e = entries_[i];
        if (e.seen == trace_) return;
        e.seen = trace_;
        enough = std::fmin(enough, visit(std::size_t(i)));
    };
    if (scanAll_) {
        for (std::size_t i = 0; i < entries_.size(); ++i) once(int(i));
        return;
    }
    for (int i : aside_) once(i);
    float enter, exit;
    if (cellEntries_.empty() || !clip(ray, maxDistance, low_, high_, enter, exit)) return;
    if (enough < enter) return;

    int cell[3], step[3];
    float next[3], delta[3];
    for (int k = 0; k < 3; ++k) {
        float at = ray.origin[k] + ray.direction[k] * enter;
        cell[k] = cellOf(at, k);
        float d = ray.direction[k];
        if (d > 0) {
            step[k] = 1;
            next[k] = (origin_[k] + float(cell[k] + 1) * cell_ - ray.origin[k]) / d;
            delta[k] = cell_ / d;
        } else if (d < 0) {
            step[k] = -1;
            next[k] = (origin_[k] + float(cell[k]) * cell_ - ray.origin[k]) / d;
            delta[k] = -cell_ / d;
        } else {
            step[k] = 0;
            next[k] = INFINITY;
            delta[k] = INFINITY;
        }
    }
    for (;;) {
        int index = (cell[2] * dims_[1] + cell[1]) * dims_[0] + cell[0];
        for (int n = cellStart_[index]; n < cellStart_[index + 1]; ++n) once(cellEntries_[n]);
        int k = next[0] <= next[1] ? (next[0] <= next[2] ? 0 : 2) : (next[1] <= next[2] ? 1 : 2);
        float leave = next[k];
        if (enough < leave || leave > exit) return;
        cell[k] += step[k];
        if (cell[k] < 0 || cell[k] >= dims_[k]) return;
        next[k] += delta[k];
    }
}
