/*
 * Works out a world box for each registered collider and sorts the boxes into cells by counting,
 * which gives one flat list that trace reads through cellStart_. For a ray, update comes first: it
 * refreshes changed boxes, then keeps the grid, rebuilds it or falls back to trying every box.
 * traceable then tells whether trace may be used. watches_ and entries_ run side by side, so one
 * index means the same collider in both.
 */
#include "engine/RayGrid.h"

#include <algorithm>

#include "engine/Transform.h"

namespace {
constexpr std::size_t cellsPerCollider = 2;  // cells in the grid for each collider in it
constexpr int mostCellsOfOne = 64;           // a collider over more cells is kept aside
constexpr int mostCellsAlong = 256;

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
float largest(Vec3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }
}  // namespace

void RayGrid::add(Collider& collider) {
    watches_.push_back({&collider, &collider.transform(), ~0ul, {}});
    entries_.emplace_back();
    stale_ = true;
}

void RayGrid::remove(std::size_t index) {
    if (index >= entries_.size()) return;
    // An entry still Unknown was never counted in unbounded_, so only a box already worked out is
    // taken off. The erasures shift all later indices, which leaves the cells and aside_ wrong
    // until the next build.
    if (entries_[index].place != Place::Unknown && !entries_[index].finite) --unbounded_;
    watches_.erase(watches_.begin() + std::ptrdiff_t(index));
    entries_.erase(entries_.begin() + std::ptrdiff_t(index));
    stale_ = true;
}

void RayGrid::update() {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < watches_.size(); ++i) {
        Watch& w = watches_[i];
        // The version counts up on any change after the world values were last read, as
        // shape() reads them; a new one has none. A value that is not a number never equals
        // itself, so its box is worked out again each time.
        bool moved = w.transform->version() != w.version;
        // localBoxChanged stands first so that it runs for moved colliders too; nothing else here
        // brings w.local up to date.
        if (!w.collider->localBoxChanged(w.local) && !moved) continue;
        Entry& e = entries_[i];
        ColliderShape shape = w.collider->shape();
        w.version = w.transform->version();
        if (e.place != Place::Unknown && !e.finite) --unbounded_;
        boxAround(shape, e.low, e.high);
        e.finite = finite(e.low) && finite(e.high);
        if (!e.finite) ++unbounded_;
        // Entries already Aside or Everywhere are in aside_, and adding them again would list them
        // twice.
        if (e.place == Place::Unknown || e.place == Place::Cells) {
            e.place = Place::Aside;
            aside_.push_back(int(i));
        }
        ++changed;
    }
    // With 160 colliders, up to 18 may sit aside before the grid is worked on again.
    if (!stale_ && aside_.size() <= 8 + entries_.size() / 16) return;
    // While much is moving, a grid would be old by the next ray.
    if (changed * 4 > entries_.size()) {
        // Of 100 colliders, 26 changed leads here and 25 to a build. Leaving stale_ set brings the
        // next update back to this choice, so the grid is built as soon as things calm down.
        scanAll_ = true;
        stale_ = true;
    } else {
        build();
    }
}

bool RayGrid::traceable(const Ray& ray, float maxDistance) const {
    if (scanAll_) return true;
    // Far from the grid, rounding along the ray could outgrow the margin around the boxes: a
    // slack_ of 0.05 takes start coordinates up to about 50000. An infinite maxDistance is
    // accepted.
    return unbounded_ == 0 && finite(ray.origin) && finite(ray.direction) && !std::isnan(maxDistance) &&
           largest(ray.origin) * 1e-6f < slack_;
}

int RayGrid::cellOf(float x, int axis) const {
    float at = std::floor((x - origin_[axis]) / cell_);
    // Clamped while still a float, since converting one out of int's range is undefined. With
    // origin 0, cell size 2 and 10 cells, 7.5 gives 3, -4 gives 0 and 99 gives 9.
    return int(std::clamp(at, 0.0f, float(dims_[axis] - 1)));
}

void RayGrid::build() {
    aside_.clear();
    Vec3 low{INFINITY, INFINITY, INFINITY}, high{-INFINITY, -INFINITY, -INFINITY};
    std::size_t inCells = 0;
    for (Entry& e : entries_) {
        e.place = e.finite ? Place::Cells : Place::Everywhere;
        if (!e.finite) continue;
        low = Vec3::min(low, e.low);
        high = Vec3::max(high, e.high);
        ++inCells;
    }
    // With no finite box the limits are still infinite, and the sizes below would be too.
    if (inCells == 0) low = high = Vec3::zero();

    // Cubic cells, about cellsPerCollider of them for each collider, over the box of all.
    Vec3 extent = high - low;
    float longest = std::max({extent.x, extent.y, extent.z, 1e-6f});
    float volume = 1;
    // A flat scene would have no volume, so each side counts as at least 1/64 of the longest. An
    // extent of 64 by 0 by 64 gives 4096; with 16 colliders, so 32 cells, the cell size is about
    // 5.04.
    for (int k = 0; k < 3; ++k) volume *= std::max(extent[k], longest / 64);
    cell_ = std::cbrt(volume / float(std::max<std::size_t>(1, inCells * cellsPerCollider)));
    for (int k = 0; k < 3; ++k) {
        dims_[k] = int(std::clamp(std::ceil(extent[k] / cell_), 1.0f, float(mostCellsAlong)));
        // Where the count was capped the cell grows to span the extent: 1000 units at size 2 would
        // need 500 cells, so 256 cells of about 3.9 are used.
        cell_ = std::max(cell_, extent[k] / float(dims_[k]));
    }
    // Boxes go into every cell they come near, so that rounding along a ray loses none.
    slack_ = 0.01f * cell_ + 1e-5f * std::max(largest(low), largest(high));
    cell_ *= 1.0f + 1e-3f;
    origin_ = low - Vec3{slack_, slack_, slack_} * 2;
    for (int k = 0; k < 3; ++k) {
        // The origin lies two slacks below the lowest box, and four in all leave the same room
        // above, so a box widened by one slack stays inside the grid.
        dims_[k] = std::max(1, int(std::ceil((extent[k] + 4 * slack_) / cell_)));
        low_[k] = origin_[k];
        high_[k] = origin_[k] + float(dims_[k]) * cell_;
    }

    std::size_t cells = std::size_t(dims_[0]) * std::size_t(dims_[1]) * std::size_t(dims_[2]);
    cellStart_.assign(cells + 1, 0);
    auto forCells = [&](const Entry& e, auto&& f) {
        int lo[3], hi[3];
        for (int k = 0; k < 3; ++k) {
            lo[k] = cellOf(e.low[k] - slack_, k);
            hi[k] = cellOf(e.high[k] + slack_, k);
        }
        for (int z = lo[2]; z <= hi[2]; ++z)
            for (int y = lo[1]; y <= hi[1]; ++y)
                for (int x = lo[0]; x <= hi[0]; ++x) f((z * dims_[1] + y) * dims_[0] + x);
    };
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.place != Place::Cells) {
            aside_.push_back(int(i));
            continue;
        }
        int count = 0;
        forCells(e, [&](int) { ++count; });
        if (count > mostCellsOfOne) {
            e.place = Place::Everywhere;
            aside_.push_back(int(i));
            continue;
        }
        // Counting one place further on makes the running sum below give the starts: cells holding
        // 2, 0 and 3 entries yield 0, 2, 2, 5.
        forCells(e, [&](int c) { ++cellStart_[std::size_t(c) + 1]; });
    }
    for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    cellEntries_.resize(std::size_t(cellStart_[cells]));
    // A moving copy of the starts, used up while filling, because trace needs cellStart_ intact.
    fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].place == Place::Cells) forCells(entries_[i], [&](int c) { cellEntries_[std::size_t(fill_[std::size_t(c)]++)] = int(i); });
    stale_ = false;
    scanAll_ = false;
}

bool RayGrid::clip(const Ray& ray, float maxDistance, Vec3 low, Vec3 high, float& enter, float& exit) {
    enter = 0;
    exit = maxDistance;
    for (int k = 0; k < 3; ++k) {
        float o = ray.origin[k], d = ray.direction[k];
        // A ray parallel to this pair of faces would divide by zero, so it only has to lie between
        // them.
        if (d == 0) {
            if (o < low[k] || o > high[k]) return false;
            continue;
        }
        // From 0 with direction 2, faces at 4 and 10 are met at 2 and 5. The span is the overlap
        // over all axes, and starting at 0 leaves out boxes behind the ray.
        float t1 = (low[k] - o) / d, t2 = (high[k] - o) / d;
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
        if (enter > exit) return false;
    }
    return true;
}
