/*
 * Builds a clip's tracks from its JSON record and samples them at a given time. load() groups the
 * flat list of keys by path and sorts each track by time, an order that sampling depends on. Each
 * channel is sampled by itself, so a key that leaves one out does not interrupt it.
 */
#include "engine/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"

namespace {
template <class V>
std::optional<V> sampleChannel(const std::vector<AnimationKey>& keys, std::optional<V> AnimationKey::*channel,
                               float time) {
    const AnimationKey* before = nullptr;
    const AnimationKey* after = nullptr;
    for (const AnimationKey& key : keys) {
        if (!(key.*channel)) continue;
        // After the loop `before` is the last key at or before the time, and `after` the first
        // later one.
        if (key.time <= time) before = &key;
        else if (!after) after = &key;
    }
    if (!before && !after) return std::nullopt;
    // Ahead of its first key a channel already has that key's value: a lone "active" key at time 1
    // holds from 0 on.
    if (!before) return after->*channel;
    if (!after) return before->*channel;
    if constexpr (std::is_same_v<V, Vec3>) {
        // Angles of 0 at time 0 and 90 at time 2 give t = 0.25 and so 22.5 at time 0.5. `after` is
        // later than `before`, so the divisor is not zero.
        float t = (time - before->time) / (after->time - before->time);
        return Vec3::lerp(*(before->*channel), *(after->*channel), t);
    } else {
        return before->*channel;  // flags step
    }
}
}  // namespace

AnimationPose AnimationTrack::sample(float time) const {
    return {sampleChannel(keys, &AnimationKey::position, time), sampleChannel(keys, &AnimationKey::euler, time),
            sampleChannel(keys, &AnimationKey::scale, time), sampleChannel(keys, &AnimationKey::active, time)};
}

void AnimationClip::load(const nlohmann::json& record) {
    length = assetRecord::number(record, "length", 1, 0, 3600);
    tracks.clear();
    const nlohmann::json* keys = assetRecord::member(record, "keys");
    if (!keys || !keys->is_array()) return;
    for (const nlohmann::json& k : *keys) {
        std::string path = assetRecord::text(k, "path");
        AnimationKey key;
        key.time = assetRecord::number(k, "time", 0, 0, 3600);
        Vec3 v;
        if (assetRecord::vec3(k, "position", v, 1e5f)) key.position = v;
        if (assetRecord::vec3(k, "euler", v, 1e5f)) key.euler = v;
        if (assetRecord::vec3(k, "scale", v, 1e5f)) key.scale = v;
        if (const nlohmann::json* a = assetRecord::member(k, "active"); a && a->is_boolean()) key.active = a->get<bool>();
        auto track = std::find_if(tracks.begin(), tracks.end(), [&](const AnimationTrack& t) { return t.path == path; });
        if (track == tracks.end()) track = tracks.insert(tracks.end(), {path, {}});
        track->keys.push_back(key);
    }
    // Stable, so keys at the same time stay in the record's order and the last of them wins.
    for (AnimationTrack& track : tracks)
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
}
