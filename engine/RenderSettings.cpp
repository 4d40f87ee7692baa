/*
 * Binds the skybox and ambient intensity by name and finds a world's settings.
 */
#include "engine/RenderSettings.h"

#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/World.h"

void RenderSettings::bind(Binder<RenderSettings>& b) {
    b.field("skybox", &RenderSettings::skybox);
    b.field("ambientIntensity", &RenderSettings::ambientIntensity);
}

// The first holder not destroyed wins, active or not; a world without one gets a new object, so
// looking can change the scene.
RenderSettings& RenderSettings::of(World& world) {
    for (Object* o : world.objects())
        if (!o->destroyed())
            if (RenderSettings* settings = o->get<RenderSettings>()) return *settings;
    return *world.create("RenderSettings")->add<RenderSettings>();
}
