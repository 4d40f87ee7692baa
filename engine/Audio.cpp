#include "engine/Audio.h"

#include <cmath>

#include "engine/AudioClip.h"
#include "engine/AudioSink.h"
#include "engine/World.h"

void Audio::endFrame() {
    long until = std::lround(world_.time() * AudioClip::sampleRate);
    long count = until - mixed_;
    if (count <= 0) return;
    if (!sinks_.empty()) {
        if (buffer_.size() < std::size_t(count)) buffer_.resize(count);
        std::span<float> out(buffer_.data(), count);
        mixer_.mix(mixed_, out);
        for (AudioSink* sink : sinks_) sink->write(out);
    }
    mixed_ = until;
}
