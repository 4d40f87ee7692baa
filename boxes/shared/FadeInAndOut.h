#pragma once
#include "engine/Handle.h"
#include "engine/Routine.h"

// How a fading mesh differs between boxes: how many of its materials fade (each keeping its
// own colour), and an object whose box collider is held off at every step.
struct MeshFade {
    int materials = 1;
    ObjectRef colliderOff;
};

// Fades the first picture found on `objectToFade` (sprite, UI image, UI raw image, UI text,
// mesh) from clear to opaque (`fadeIn`) or back over `duration` seconds, one step a frame.
// Start it on the component that should own it.
Routine fadeInAndOut(ObjectRef objectToFade, bool fadeIn, float duration, MeshFade mesh = {});
