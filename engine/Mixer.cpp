#include "engine/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"

void Mixer::mix(long first, std::span<float> out) const {
    std::fill(out.begin(), out.end(), 0.f);
    float listenerVolume = std::clamp(listener_.volume(), 0.f, 1.f);
    if (listener_.paused() || listenerVolume == 0) return;
    constexpr double rate = AudioClip::sampleRate;
    for (const AudioSource* source : listener_.sources()) {
        const AudioClip* clip = source->clip;
        float gain = std::clamp(source->volume, 0.f, 1.f) * listenerVolume;
        if (source->stopped() || !clip || clip->samples.empty() || gain == 0) continue;
        double end = clip->length * rate;  // the clip's length in its own samples
        if (end <= 0) continue;
        double speed = source->speed();
        double head = (first - source->startTime() * rate) * speed;
        for (float& v : out) {
            double at = head;
            head += speed;
            if (at < 0) continue;
            if (at >= end) {
                if (!source->loop) break;
                at = std::fmod(at, end);
            }
            v += gain * clip->sampleAt(at);
        }
    }
    for (float& v : out) v = std::clamp(v, -1.f, 1.f);
}
