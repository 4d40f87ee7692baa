#include "engine/ParticleSystem.h"

void ParticleSystem::bind(Binder<ParticleSystem>& b) {
    b.field("playOnAwake", &ParticleSystem::playOnAwake);
    b.method("Play", &ParticleSystem::play);
    b.method("Stop", &ParticleSystem::stop);
}

void ParticleSystem::awake() {
    if (playOnAwake) play();
}
