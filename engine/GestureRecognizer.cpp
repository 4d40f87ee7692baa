/*
 * Turns a stroke of 2D points into a normal form and scores it against stored templates.
 * makeGesture resamples the stroke to a fixed number of points, turns and centres it, and keeps
 * two results: a unit vector for the angular comparison and scaled points for the rotation search.
 * Templates read from JSON go through the same steps, so recognize can compare points index by
 * index. loadLibrary picks between a saved copy and the resource, and readLibrary swaps in new
 * templates only after the whole list has been read.
 */
#include "engine/GestureRecognizer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct P {
    double x, y;
};

constexpr double squareSize = 250;
constexpr double oneDimensional = 0.3;  // a side this much shorter than the other: a line, scaled uniformly
constexpr double pi = 3.14159265358979323846;
// The search covers 45 degrees to either side, in radians, and ends once the bracket is 2 degrees
// wide or less.
constexpr double searchRange = 45 * pi / 180;
constexpr double searchPrecision = 2 * pi / 180;

double distance(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

double pathLength(const std::vector<P>& points) {
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += distance(points[i - 1], points[i]);
    return length;
}

// Walks the path and emits a point every interval; needs n above 1 and at least one point. An
// emitted point becomes the start of the next step without advancing i, so one long segment can
// yield several. From (0,0) to (10,0) with n = 3 the interval is 5: t = 0.5 gives (5,0), then t =
// 1 gives (10,0).
std::vector<P> resample(const std::vector<P>& points, int n) {
    const double interval = pathLength(points) / (n - 1);
    std::vector<P> out{points.front()};
    P previous = points.front();
    double walked = 0;
    std::size_t i = 1;
    while (i < points.size() && int(out.size()) < n) {
        const P current = points[i];
        const double d = distance(previous, current);
        // A repeated point has d = 0 and must not reach the division.
        if (d > 0 && walked + d >= interval) {
            const double t = (interval - walked) / d;
            previous = {previous.x + t * (current.x - previous.x), previous.y + t * (current.y - previous.y)};
            out.push_back(previous);
            walked = 0;
        } else {
            walked += d;
            previous = current;
            ++i;
        }
    }
    // Rounding can leave the last point short.
    while (int(out.size()) < n) out.push_back(points.back());
    return out;
}

P centroid(const std::vector<P>& points) {
    P c{0, 0};
    for (P p : points) {
        c.x += p.x;
        c.y += p.y;
    }
    return {c.x / points.size(), c.y / points.size()};
}

// Turns about the centroid, so the centroid itself stays where it was.
std::vector<P> rotateBy(const std::vector<P>& points, double angle) {
    const P c = centroid(points);
    const double cs = std::cos(angle), sn = std::sin(angle);
    std::vector<P> out;
    out.reserve(points.size());
    for (P p : points)
        out.push_back({(p.x - c.x) * cs - (p.y - c.y) * sn + c.x, (p.x - c.x) * sn + (p.y - c.y) * cs + c.y});
    return out;
}

std::vector<P> scaleToSquare(const std::vector<P>& points) {
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (P p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const double w = maxX - minX, h = maxY - minY;
    double sx = squareSize / w, sy = squareSize / h;
    // Separate factors would blow up the jitter of a nearly straight stroke. At 100 by 20, 20 <=
    // 30 holds and both sides scale by 2.5; at 100 by 40 the factors are 2.5 and 6.25. This also
    // replaces the infinite factor of a side of length zero.
    if (std::min(w, h) <= oneDimensional * std::max(w, h)) sx = sy = squareSize / std::max(w, h);
    std::vector<P> out;
    out.reserve(points.size());
    for (P p : points) out.push_back({p.x * sx, p.y * sy});
    return out;
}

std::vector<P> translateToOrigin(const std::vector<P>& points) {
    const P c = centroid(points);
    std::vector<P> out;
    out.reserve(points.size());
    for (P p : points) out.push_back({p.x - c.x, p.y - c.y});
    return out;
}

std::vector<P> fromGesture(const std::vector<Vec2>& points) {
    std::vector<P> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back({p.x, p.y});
    return out;
}

// Mean distance between points of equal index; b needs at least as many points as a.
double pathDistance(const std::vector<P>& a, const std::vector<P>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += distance(a[i], b[i]);
    return sum / a.size();
}

// Golden-section search for the rotation that brings the candidate closest to the template.
double distanceAtBestAngle(const std::vector<P>& candidate, const std::vector<P>& templ) {
    // With phi near 0.618 the first probes lie at about -10.6 and +10.6 degrees. Each pass cuts
    // the bracket to 0.618 of its width, and the surviving probe lands where the next one is
    // needed, so only one new distance is computed. Eight passes take 90 degrees below 2.
    const double phi = 0.5 * (std::sqrt(5.0) - 1);
    double a = -searchRange, b = searchRange;
    double x1 = phi * a + (1 - phi) * b, f1 = pathDistance(rotateBy(candidate, x1), templ);
    double x2 = (1 - phi) * a + phi * b, f2 = pathDistance(rotateBy(candidate, x2), templ);
    while (b - a > searchPrecision) {
        if (f1 < f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = phi * a + (1 - phi) * b;
            f1 = pathDistance(rotateBy(candidate, x1), templ);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = (1 - phi) * a + phi * b;
            f2 = pathDistance(rotateBy(candidate, x2), templ);
        }
    }
    return std::min(f1, f2);
}

// The angle between the two unit vectors at their best relative rotation, in closed form.
double angularDistance(const std::vector<float>& v1, const std::vector<float>& v2) {
    // a sums the dot products and b the cross products of matching points; turning by an angle
    // makes the similarity a * cos + b * sin.
    double a = 0, b = 0;
    for (std::size_t i = 0; i + 1 < v1.size(); i += 2) {
        a += v1[i] * v2[i] + v1[i + 1] * v2[i + 1];
        b += v1[i] * v2[i + 1] - v1[i + 1] * v2[i];
    }
    // The test avoids 0 / 0. atan stays within a quarter turn, so a negative a gives a negative
    // similarity and a distance above pi / 2.
    const double angle = a == 0 && b == 0 ? 0 : std::atan(b / a);
    // Rounding can push the similarity just past 1, where acos would return NaN.
    return std::acos(std::clamp(a * std::cos(angle) + b * std::sin(angle), -1.0, 1.0));
}

}  // namespace

Gesture GestureRecognizer::makeGesture(const std::vector<Vec2>& input, std::string name) {
    Gesture gesture{std::move(name), {}, {}};
    std::vector<P> points = fromGesture(input);
    // Written as a negation so that a NaN length is turned away too.
    if (points.empty() || !(pathLength(points) > 0)) return gesture;

    points = resample(points, sampleCount);
    const P c = centroid(points);
    const P first = points.front();
    // Turns the stroke until the direction from its first point to its centroid lies along +x: a
    // first point at (0,0) with the centroid at (1,1) means a turn of -45 degrees.
    points = translateToOrigin(rotateBy(points, -std::atan2(c.y - first.y, c.x - first.x)));

    // The vector is taken before scaling, so it keeps the stroke's proportions; x and y alternate,
    // two floats a point.
    double magnitude = 0;
    for (P p : points) magnitude += p.x * p.x + p.y * p.y;
    magnitude = std::sqrt(magnitude);
    for (P p : points) {
        gesture.vector.push_back(float(p.x / magnitude));
        gesture.vector.push_back(float(p.y / magnitude));
    }
    for (P p : translateToOrigin(scaleToSquare(points))) gesture.points.push_back(Vec2(float(p.x), float(p.y)));
    return gesture;
}

GestureResult GestureRecognizer::recognize(const Gesture& gesture, bool useProtractor) const {
    GestureResult best;
    if (gesture.points.empty()) return best;
    const std::vector<P> candidate = fromGesture(gesture.points);
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const Gesture& t : templates_) {
        // Both distances index the two gestures in step, so sizes must agree; this also passes
        // over templates without points.
        if (t.points.size() != gesture.points.size()) continue;
        const double d = useProtractor ? angularDistance(gesture.vector, t.vector)
                                       : distanceAtBestAngle(candidate, fromGesture(t.points));
        // Strictly less, so the earlier of two equal templates wins.
        if (d < bestDistance) {
            bestDistance = d;
            best.name = t.name;
        }
    }
    if (best.name.empty()) return best;
    // Half the diagonal of the square, about 176.8, scores 0, as does anything further; a mean
    // distance of 17.7 scores about 0.9.
    const double worst = useProtractor ? pi : 0.5 * std::sqrt(2.0) * squareSize;
    best.score = float(std::max(0.0, 1 - bestDistance / worst));
    return best;
}

bool GestureRecognizer::loadLibrary(const std::string& name, const std::string& resourcesFolder,
                                    const std::string& saveFolder, bool renew) {
    error_.clear();
    // The name becomes part of two paths, so it must be a plain file name.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") {
        error_ = "bad library name \"" + name + "\"";
        return false;
    }
    const std::string resource = resourcesFolder + "/" + name + ".json";
    if (saveFolder.empty()) return readLibrary(resource);

    const std::string copy = saveFolder + "/" + name + ".json";
    std::error_code ec;
    // A copy cut short by a kill is made again from the resource.
    if (!renew && fs::exists(copy, ec) && readLibrary(copy)) return true;
    // Also reached when the copy could not be read; success here clears the error that attempt
    // left.
    if (!readLibrary(resource)) return false;
    fs::create_directories(saveFolder, ec);
    fs::copy_file(resource, copy, fs::copy_options::overwrite_existing, ec);
    // The load still succeeds, so a non-empty error() alone does not mean that it failed.
    if (ec) error_ = "cannot copy " + resource + " to " + copy + ": " + ec.message();
    return true;  // the templates are loaded; only the copy is missing
}

bool GestureRecognizer::readLibrary(const std::string& path) {
    // Filled apart from templates_, so a failure halfway leaves the previous templates in place.
    std::vector<Gesture> loaded;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open");
        std::stringstream text;
        text << in.rdbuf();
        const json root = json::parse(text.str());
        if (!root.is_array()) throw std::runtime_error("not a list of templates");
        for (const json& entry : root) {
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
                !entry.contains("points") || !entry["points"].is_array())
                throw std::runtime_error("a template without a name or points");
            std::vector<Vec2> points;
            for (const json& p : entry["points"]) {
                if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                    throw std::runtime_error("a point of \"" + entry["name"].get<std::string>() + "\" is not [x, y]");
                points.push_back(Vec2(p[0].get<float>(), p[1].get<float>()));
            }
            loaded.push_back(makeGesture(points, entry["name"].get<std::string>()));
        }
    } catch (const std::exception& e) {
        error_ = path + ": " + e.what();
        return false;
    }
    templates_ = std::move(loaded);
    error_.clear();
    return true;
}
