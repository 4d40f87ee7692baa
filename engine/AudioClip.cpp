#include "engine/AudioClip.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"

void AudioClip::load(const nlohmann::json& record) {
    length = assetRecord::number(record, "length", 1, 0, maxLength);
    // Scene loads hand the same records again: make the sound only when they change.
    std::string description = record.is_object() ? record.dump() : std::string();
    if (description == madeFrom_) return;
    madeFrom_ = std::move(description);
    sound_ = synth::make(record, length);
}

float AudioClip::sampleAt(double position, std::size_t take) const {
    const synth::Sound& s = sound_;
    if (take >= s.takes.size() || position < 0) return 0;
    const std::vector<float>& samples = s.takes[take];
    std::size_t n = samples.size();
    if (n == 0) return 0;
    double whole = std::floor(position);
    std::size_t i = std::size_t(whole);
    if (s.repeats) i %= n;
    else if (i >= n) return 0;
    float next = i + 1 < n ? samples[i + 1] : s.repeats ? samples[0] : 0.f;
    return samples[i] + (next - samples[i]) * float(position - whole);
}

double AudioClip::period() const {
    const synth::Sound& s = sound_;
    if (s.repeats && !s.takes.empty() && !s.takes[0].empty()) return double(s.takes[0].size());
    return double(length) * s.rate;
}

AudioClip::Take AudioClip::take(unsigned play) const {
    const synth::Sound& s = sound_;
    if (!s.varies || s.takes.empty()) return {};
    // Steps of golden ratios from where the clip's name starts them: plays near each other
    // are spread far apart, and two clips do not vary in step.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    double pitch = std::fmod((h & 0xffff) / 65536.0 + play * 0.6180339887, 1.0);
    double level = std::fmod((h >> 16) / 65536.0 + play * 0.7548776662, 1.0);
    Take t;
    t.index = play % s.takes.size();
    t.pitch = float(1 + 0.025 * (2 * pitch - 1));
    t.level = float(1 - 0.15 * level);
    return t;
}
