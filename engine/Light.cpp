#include "engine/Light.h"

void Light::bind(Binder<Light>& b) {
    b.field("intensity", &Light::intensity);
    b.field("colour", &Light::colour);
}
