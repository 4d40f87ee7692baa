#include "engine/AudioClip.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"
#include "engine/Synth.h"

void AudioClip::load(const nlohmann::json& record) {
    length = assetRecord::number(record, "length", 1, 0, maxLength);
    // Scene loads hand the same records again: make the samples only when they change.
    std::string description = record.is_object() ? record.dump() : std::string();
    if (description == madeFrom_) return;
    madeFrom_ = std::move(description);
    samples = synth::make(record, length, sampleRate);
}

float AudioClip::sampleAt(double position) const {
    if (samples.empty() || position < 0) return 0;
    std::size_t n = samples.size();
    double whole = std::floor(position);
    std::size_t i = std::size_t(whole) % n;
    float part = float(position - whole);
    return samples[i] + (samples[(i + 1) % n] - samples[i]) * part;
}
