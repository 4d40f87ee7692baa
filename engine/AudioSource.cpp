/*
 * Keeps only a start time, a play count and a flag, and works out from the game clock whether the
 * clip is still running. Being enabled is separate from playing: it decides whether the source is
 * in the listener's list.
 */
#include "engine/AudioSource.h"

#include "engine/Audio.h"
#include "engine/AudioClip.h"
#include "engine/World.h"

void AudioSource::bind(Binder<AudioSource>& b) {
    b.field("clip", &AudioSource::clip);
    b.field("volume", &AudioSource::volume);
    b.field("pitch", &AudioSource::pitch);
    b.field("loop", &AudioSource::loop);
    b.field("playOnAwake", &AudioSource::playOnAwake);
    b.field("spatial", &AudioSource::spatial);
    b.method("Play", &AudioSource::play);
    b.method("Stop", &AudioSource::stop);
}

void AudioSource::setClip(AudioClip* c) {
    if (c != clip) stop();
    clip = c;
}

void AudioSource::play() {
    if (!clip) return;
    playing_ = true;
    startedAt_ = world().time();
    // A restart gets a new number even when game time has not moved since the last one.
    ++plays_;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    // Clip seconds against clip length: a 2 s clip at pitch 2 ends after 1 s. A clip that runs out
    // leaves playing_ true, so stopped() reports only an explicit stop.
    return loop || (world().time() - startedAt_) * speed() < clip->length;
}

void AudioSource::awake() {
    if (playOnAwake) play();
}

void AudioSource::onEnable() {
    if (heard_) return;
    world().audio().addSource(*this);
    heard_ = true;
}

void AudioSource::onDisable() {
    if (!heard_) return;
    world().audio().removeSource(*this);
    heard_ = false;
}

// The listener holds plain pointers, so a source still listed must leave before its memory goes.
AudioSource::~AudioSource() { onDisable(); }
