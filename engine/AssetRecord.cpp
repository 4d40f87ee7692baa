/*
 * Reads typed fields out of a JSON record without throwing on a wrong type or range. number(),
 * whole() and text() look the entry up with member(), while vec3() and colour() share numbers(),
 * which passes every element through checked(). Whatever is wrong goes to problem(), which appends
 * it to the innermost living Check of the thread. Checks therefore have to end in the reverse
 * order of their making, as scoped locals do.
 */
#include "engine/AssetRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace assetRecord {
namespace {
// Head of this thread's chain of checks, linked through outer_. Records read on different threads
// do not mix their problems.
thread_local Check* innermost = nullptr;

std::string shown(double v) {
    char buf[32];
    // %g keeps messages short: a float 0.1 widened to double prints as 0.1, not 0.10000000149.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Numbers of a list, each checked; false (with a problem) unless the entry is such a list.
bool numbers(const json* j, const char* key, float* out, std::size_t minimum, std::size_t count, float lo, float hi) {
    if (!j) return false;
    // Length and types are settled before anything is written, so a list of the wrong shape leaves
    // `out` as it was.
    bool fits = j->is_array() && j->size() >= minimum && j->size() <= count;
    if (fits)
        for (const json& v : *j) fits = fits && v.is_number();
    if (!fits) {
        problem(key, minimum == count ? "expected a list of " + std::to_string(count) + " numbers"
                                     : "expected a list of " + std::to_string(minimum) + " to " + std::to_string(count) + " numbers");
        return false;
    }
    // out[i] is also the fallback for its element, so the caller must fill `out` first; places
    // beyond a shorter list keep what the caller put there.
    for (std::size_t i = 0; i < j->size(); ++i) out[i] = checked((*j)[i], key, out[i], lo, hi);
    return true;
}
}  // namespace

Check::Check() : outer_(innermost) { innermost = this; }
Check::~Check() { innermost = outer_; }

void problem(const std::string& field, const std::string& what) {
    if (innermost) innermost->problems.push_back("field \"" + field + "\": " + what);
}

const json* member(const json& record, const char* key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

float checked(const json& value, const std::string& field, float fallback, float lo, float hi) {
    if (!value.is_number()) {
        problem(field, "expected a number");
        return fallback;
    }
    double v = value.get<double>();
    // A NaN has to be stopped here: it compares false with both bounds and would pass the range
    // test below.
    if (!std::isfinite(v)) {
        problem(field, "a number beyond range; " + shown(fallback) + " used");
        return fallback;
    }
    // Compared as double, before narrowing: 1e300 is brought to `hi` instead of being cast to a
    // float that cannot hold it. The fallback itself is not tested against the range.
    if (v < lo || v > hi) {
        float kept = float(std::clamp(v, double(lo), double(hi)));
        problem(field, shown(v) + " is outside " + shown(lo) + ".." + shown(hi) + "; " + shown(kept) + " used");
        return kept;
    }
    return float(v);
}

float number(const json& record, const char* key, float fallback, float lo, float hi) {
    const json* j = member(record, key);
    return j ? checked(*j, key, fallback, lo, hi) : fallback;
}

int whole(const json& record, const char* key, int fallback, int lo, int hi) {
    const json* j = member(record, key);
    if (!j) return fallback;
    // JSON's 3.0 is a floating-point number, so it is refused here and the fallback is used,
    // although its value is whole.
    if (!j->is_number_integer()) {
        problem(key, "expected a whole number");
        return fallback;
    }
    // Read wide, so that a number beyond int range is caught rather than cut.
    long long v = j->is_number_unsigned() ? (long long)std::min<std::uint64_t>(j->get<std::uint64_t>(), 1ull << 62)
                                          : j->get<long long>();
    // An unsigned number above 2^62 was cut to 2^62, which no int range reaches, so it still fails
    // here; the message then shows 4611686018427387904 rather than the number in the file.
    if (v < lo || v > hi) {
        int kept = int(std::clamp<long long>(v, lo, hi));
        problem(key, std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi) + "; " +
                         std::to_string(kept) + " used");
        return kept;
    }
    return int(v);
}

std::string text(const json& record, const char* key, const std::string& fallback) {
    const json* j = member(record, key);
    if (!j) return fallback;
    if (!j->is_string()) {
        problem(key, "expected a text");
        return fallback;
    }
    return j->get<std::string>();
}

bool vec3(const json& record, const char* key, Vec3& out, float limit) {
    // The present components serve as fallbacks. An element out of range is clamped and still
    // counts as read: with limit 10, [20, 0, 0] gives (10, 0, 0) and true, plus a problem.
    float v[3] = {out.x, out.y, out.z};
    if (!numbers(member(record, key), key, v, 3, 3, -limit, limit)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

Color colour(const json& record, const char* key, Color fallback) {
    // Starting from ones makes a list of three opaque: [1, 0, 0] becomes (1, 0, 0, 1). `fallback`
    // is used only for a missing entry or one of the wrong shape.
    float v[4] = {1, 1, 1, 1};
    if (!numbers(member(record, key), key, v, 3, 4, 0, 1)) return fallback;
    return {v[0], v[1], v[2], v[3]};
}
}  // namespace assetRecord
