#pragma once
#include "engine/Component.h"

class Material;

// Scene-wide drawing settings. A scene may carry one on an object of its own; otherwise `of`
// adds one on a new root object "RenderSettings", so a new scene starts from the defaults.
class RenderSettings : public Component {
public:
    Material* skybox = nullptr;
    float ambientIntensity = 1;  // of the light from the sky all around, over the scene's lights

    static RenderSettings& of(World& world);

    static void bind(Binder<RenderSettings>& b);
};
