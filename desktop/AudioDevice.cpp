#include "desktop/AudioDevice.h"

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Mixer.h"
#include "engine/World.h"

namespace {
// A little queued ahead so that an uneven frame does not starve the device, and a limit so
// that a stalled frame does not leave the sound lagging behind the game.
constexpr double kLead = 0.05, kMostQueued = 0.25;
}  // namespace

AudioDevice::AudioDevice(World& world) : world_(world) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        world_.log().write(std::string("no sound device: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    // SDL converts to what the device takes, its own rate among it.
    want.freq = Mixer::rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_) {
        world_.log().write(std::string("no sound device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    std::vector<float> lead(2 * std::size_t(kLead * Mixer::rate), 0.f);
    SDL_QueueAudio(device_, lead.data(), Uint32(lead.size() * sizeof(float)));
    SDL_PauseAudioDevice(device_, 0);
    world_.audio().addSink(*this);
}

AudioDevice::~AudioDevice() {
    if (!device_) return;
    world_.audio().removeSink(*this);
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::write(std::span<const float> samples) {
    if (SDL_GetQueuedAudioSize(device_) > kMostQueued * Mixer::rate * 2 * sizeof(float))
        SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, samples.data(), Uint32(samples.size_bytes()));
}
