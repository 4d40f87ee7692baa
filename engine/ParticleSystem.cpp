/*
 * Binds the emission settings and the Play and Stop methods, and records when the current play
 * began; no particle is moved here.
 */
#include "engine/ParticleSystem.h"

#include "engine/World.h"

void ParticleSystem::bind(Binder<ParticleSystem>& b) {
    b.field("playOnAwake", &ParticleSystem::playOnAwake);
    b.field("count", &ParticleSystem::count);
    b.field("lifetime", &ParticleSystem::lifetime);
    b.field("startColour", &ParticleSystem::startColour);
    b.field("startSize", &ParticleSystem::startSize);
    b.field("velocity", &ParticleSystem::velocity);
    b.field("scatter", &ParticleSystem::scatter);
    b.field("radius", &ParticleSystem::radius);
    b.field("additive", &ParticleSystem::additive);
    b.method("Play", &ParticleSystem::play);
    b.method("Stop", &ParticleSystem::stop);
}

// Playing on while it plays: its particles go on where they are.
void ParticleSystem::play() {
    // Returning here leaves playedAt_ at the first start; stop() has to come between for a new
    // one.
    if (playing_) return;
    playing_ = true;
    playedAt_ = world().time();
}

void ParticleSystem::awake() {
    // Goes through play() so that the start time is recorded too.
    if (playOnAwake) play();
}
