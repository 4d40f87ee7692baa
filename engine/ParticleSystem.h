#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// Emits while playing, from play until stop. How its particles look and move is data: each
// lives `lifetime` seconds, starting within `radius` of the object, carried by `velocity`
// (world units a second) and flung outward at `scatter`; `additive` ones add their light.
class ParticleSystem : public Component {
public:
    bool playOnAwake = false;
    int count = 16;
    float lifetime = 1.6f;
    Color startColour{1, 0.85f, 0.55f, 0.85f};
    float startSize = 0.05f;
    Vec3 velocity{0, 0.22f, 0};
    float scatter = 0;
    float radius = 0.12f;
    bool additive = false;

    void play();
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    double playedAt() const { return playedAt_; }  // world time of the play that began it

    void awake() override;

    static void bind(Binder<ParticleSystem>& b);

private:
    bool playing_ = false;
    double playedAt_ = 0;
};
