#pragma once
#include "engine/Math.h"

class World;
struct RaycastHit;

// Pieces the spinning discs share.

// `angle` moved by whole turns to lie within half a turn of `previous`.
float unwrapNear(float angle, float previous);

// The pointer ray through the main camera, at any distance.
bool pointerHit(World& world, RaycastHit& hit);
