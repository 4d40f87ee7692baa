/*
 * Hands the binder each of the light's fields under a name.
 */
#include "engine/Light.h"

void Light::bind(Binder<Light>& b) {
    b.field("directional", &Light::directional);
    b.field("range", &Light::range);
    b.field("intensity", &Light::intensity);
    b.field("colour", &Light::colour);
}
