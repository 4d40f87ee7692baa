#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

// One stroke made ready for matching. A stroke without length (a tap) has no points.
struct Gesture {
    std::string name;           // templates only
    std::vector<Vec2> points;   // resampled, rotated to its indicative angle, scaled, centred
    std::vector<float> vector;  // resampled, rotated and centred, as one unit vector (angular variant)
};

struct GestureResult {
    std::string name;  // the best template; empty when nothing matched
    float score = 0;   // 1 is identical, lower is further
};

// A single-stroke recognizer: the golden-section unistroke matcher, or its closed-form
// angular variant. Templates come from a JSON library: [{"name": "l", "points": [[x, y], ...]}, ...].
class GestureRecognizer {
public:
    static constexpr int sampleCount = 64;

    // Loads resources/<name>.json. With a save folder the library is read from the copy kept
    // there, which is made (or made again, with renew) from the resource when needed.
    bool loadLibrary(const std::string& name, const std::string& resourcesFolder, const std::string& saveFolder,
                     bool renew);
    const std::string& error() const { return error_; }  // why the last load failed

    static Gesture makeGesture(const std::vector<Vec2>& points, std::string name = "");
    void addTemplate(Gesture gesture) { templates_.push_back(std::move(gesture)); }
    const std::vector<Gesture>& templates() const { return templates_; }

    GestureResult recognize(const Gesture& gesture, bool useProtractor) const;

private:
    bool readLibrary(const std::string& path);

    std::vector<Gesture> templates_;
    std::string error_;
};
