#pragma once
#include <span>

// Where the sound of each frame goes: a recording, the sound device.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    // Stereo frames, left and right interleaved, -1..1, at Mixer::rate, in game-time order.
    virtual void write(std::span<const float> samples) = 0;
};
