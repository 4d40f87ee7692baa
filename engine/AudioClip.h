#pragma once
#include <string>

#include "engine/Asset.h"
#include "engine/Synth.h"

// A sound by name. Its record gives the length, which decides how long a source plays it,
// and a small description ("synth") from which the samples are made at load.
class AudioClip : public Asset {
public:
    static constexpr const char* kind = "audio";
    static constexpr float maxLength = 300;  // seconds; the samples of a longer one would not fit in memory

    explicit AudioClip(std::string name_) : Asset(std::move(name_)) {}
    void load(const nlohmann::json& record) override;

    const synth::Sound& sound() const { return sound_; }
    int rate() const { return sound_.rate; }
    // A take's sound at a position in its samples from the clip's start, between samples by
    // straight lines. A loop's samples repeat; a one-shot's end in silence at their end.
    float sampleAt(double position, std::size_t take = 0) const;
    // Where a looping source wraps, in samples: a loop at its own end, anything else at the
    // clip's length.
    double period() const;

    // Play number `play` of a clip whose sound varies: its take, and a pitch and a level a few
    // percent off, the same for the same number; other clips sound the same at every play.
    struct Take {
        std::size_t index = 0;
        float pitch = 1;
        float level = 1;
    };
    Take take(unsigned play) const;

    float length = 1;  // seconds

private:
    std::string madeFrom_;  // the description the sound was made from
    synth::Sound sound_;
};
