#pragma once
#include <span>

// Where the mixed sound of each frame goes: a recording, the sound device.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    // Mono samples, -1..1, at AudioClip::sampleRate, in game-time order.
    virtual void write(std::span<const float> samples) = 0;
};
