#pragma once
#include "engine/Component.h"

class AudioClip;

// Plays a clip by game time: from play() for the clip's length, or until stop() when looping.
class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    void setClip(AudioClip* c);  // a new clip stops the one playing
    void play();                 // from the start, also while playing; nothing without a clip
    void stop() { playing_ = false; }
    bool isPlaying() const;

    void awake() override;

    static void bind(Binder<AudioSource>& b);

private:
    bool playing_ = false;
    double startedAt_ = 0;
};
