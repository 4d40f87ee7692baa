#pragma once
#include <string>
#include <vector>

#include "engine/Asset.h"

// A sound by name. Its record gives the length, which decides how long a source plays it,
// and a small description ("synth") from which the samples are made at load.
class AudioClip : public Asset {
public:
    static constexpr const char* kind = "audio";
    static constexpr int sampleRate = 22050;
    static constexpr float maxLength = 300;  // seconds; the samples of a longer one would not fit in memory

    explicit AudioClip(std::string name_) : Asset(std::move(name_)) {}
    void load(const nlohmann::json& record) override;

    // The sound at a position in samples from the clip's start, between samples by straight
    // lines. The samples repeat through the clip's length; a clip without any is silent.
    float sampleAt(double position) const;

    float length = 1;            // seconds
    std::vector<float> samples;  // mono, -1..1, at sampleRate

private:
    std::string madeFrom_;  // the description the samples were made from
};
