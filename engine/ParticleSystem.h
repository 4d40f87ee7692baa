#pragma once
#include "engine/Component.h"

// Emits while playing, from play until stop.
class ParticleSystem : public Component {
public:
    bool playOnAwake = false;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    void awake() override;

    static void bind(Binder<ParticleSystem>& b);

private:
    bool playing_ = false;
};
