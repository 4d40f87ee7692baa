#pragma once
#include <span>

class Audio;

// Renders what the listener hears from the engine's state alone: every playing source on
// an active object, with its clip, volume, pitch and loop, times the global volume; silence
// while the listener is paused. The same state and sample range give the same samples.
class Mixer {
public:
    explicit Mixer(const Audio& listener) : listener_(listener) {}
    // Samples first, first + 1, ... of game time (sample n is at n / AudioClip::sampleRate
    // seconds), mono, clamped to -1..1.
    void mix(long first, std::span<float> out) const;

private:
    const Audio& listener_;
};
