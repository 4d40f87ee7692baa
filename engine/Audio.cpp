/*
 * Turns the advance of game time into stereo sample frames, rendered by the mixer, finished by the
 * bus and handed to the sinks in the order they were added.
 */
#include "engine/Audio.h"

#include <cmath>

#include "engine/AudioSink.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/World.h"

const Transform* Audio::ear() const {
    Camera* camera = world_.mainCamera();
    return camera ? &camera->object().transform() : nullptr;
}

void Audio::endFrame() {
    // Rounds the total time rather than each frame's length, so rounding errors do not add up over
    // many frames.
    long until = std::lround(world_.time() * Mixer::rate);
    long count = until - mixed_;
    if (count <= 0) return;
    if (sinks_.empty()) {
        bus_.reset();  // what comes after a time unheard does not begin with what came before
    } else {
        if (buffer_.size() < std::size_t(2 * count)) buffer_.resize(2 * count);
        std::span<float> out(buffer_.data(), 2 * count);
        mixer_.mix(mixed_, out);
        bus_.process(out);
        for (AudioSink* sink : sinks_) sink->write(out);
    }
    // Moves on without sinks too, so a sink added later starts at the present and not with a
    // backlog.
    mixed_ = until;
}
