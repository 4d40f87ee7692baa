#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Math.h"

// One moment of a track; a key sets only the channels it names.
struct AnimationKey {
    float time = 0;
    std::optional<Vec3> position;  // local
    std::optional<Vec3> euler;     // local, blended per axis
    std::optional<Vec3> scale;     // local
    std::optional<bool> active;    // a step: holds until the next key
};

// What a track gives at one time: the channels it has keys for.
struct AnimationPose {
    std::optional<Vec3> position;
    std::optional<Vec3> euler;
    std::optional<Vec3> scale;
    std::optional<bool> active;
};

// The keys of one object, "" for the animated object itself or a child path below it.
struct AnimationTrack {
    std::string path;
    std::vector<AnimationKey> keys;  // by time

    // Between two keys values are blended linearly; outside the keys the nearest one holds.
    AnimationPose sample(float time) const;
};

// A named clip: its length, and optional keys that move objects and switch them on and off.
// {"length": 2, "keys": [{"path": "Door", "time": 0, "euler": [0, 0, 0]}, {"path": "Door", "time": 2,
//  "euler": [0, 90, 0]}, {"path": "Spark", "time": 1, "active": true}]}
class AnimationClip : public Asset {
public:
    static constexpr const char* kind = "animation";
    explicit AnimationClip(std::string name_) : Asset(std::move(name_)) {}
    void load(const nlohmann::json& record) override;

    float length = 1;  // seconds
    std::vector<AnimationTrack> tracks;
};
