#pragma once
#include <algorithm>

#include "engine/Component.h"

class AudioClip;

// Plays a clip by game time: from play() for the clip's length (over pitch), or until
// stop() when looping. It is heard while it is enabled on an active object: in the middle,
// or, when `spatial`, from where its object stands before the main camera.
class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;  // 2 plays twice as fast, an octave up
    bool loop = false;
    bool playOnAwake = false;
    bool spatial = false;  // a thing in the scene rather than music or a screen's sound

    void setClip(AudioClip* c);  // a new clip stops the one playing
    void play();                 // from the start, also while playing; nothing without a clip
    void stop() { playing_ = false; }
    bool isPlaying() const;

    // What the mixer reads: when play() last started and how many times it has, whether
    // stop() has ended it, and the rate at which the clip runs.
    double startTime() const { return startedAt_; }
    unsigned plays() const { return plays_; }
    bool stopped() const { return !playing_; }
    float speed() const { return std::clamp(pitch, 1 / 64.f, 3.f); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    ~AudioSource() override;

    static void bind(Binder<AudioSource>& b);

private:
    bool playing_ = false;
    bool heard_ = false;  // in the listener's list
    double startedAt_ = 0;
    unsigned plays_ = 0;
};
