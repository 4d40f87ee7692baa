/*
 * Plain data for ray queries: the ray itself and what it hit.
 */
#pragma once
#include "engine/Math.h"

class Collider;
class Object;

struct Ray {
    Vec3 origin;
    Vec3 direction;  // normalised
};

struct RaycastHit {
    Collider* collider = nullptr;
    Object* object = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};
