#pragma once
#include "engine/Handle.h"
#include "engine/Routine.h"

// Fades the first picture found on `objectToFade` (sprite, UI image, UI raw image, UI text,
// mesh) from clear to opaque (`fadeIn`) or back over `duration` seconds, one step a frame.
// Start it on the component that should own it.
Routine fadeInAndOut(ObjectRef objectToFade, bool fadeIn, float duration);
