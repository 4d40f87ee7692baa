#include "engine/AudioSource.h"

#include "engine/AudioClip.h"
#include "engine/World.h"

void AudioSource::bind(Binder<AudioSource>& b) {
    b.field("clip", &AudioSource::clip);
    b.field("volume", &AudioSource::volume);
    b.field("loop", &AudioSource::loop);
    b.field("playOnAwake", &AudioSource::playOnAwake);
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
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    return loop || world().time() - startedAt_ < clip->length;
}

void AudioSource::awake() {
    if (playOnAwake) play();
}
