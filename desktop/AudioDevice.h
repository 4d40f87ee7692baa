#pragma once
#include <span>

#include <SDL.h>

#include "engine/AudioSink.h"

class World;

// The sound device: each frame's mixed samples are queued to SDL audio as they come. With no
// device the log says so once and the game plays on silent.
class AudioDevice : public AudioSink {
public:
    explicit AudioDevice(World& world);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void write(std::span<const float> samples) override;

private:
    World& world_;
    SDL_AudioDeviceID device_ = 0;
};
