/*
 * Enters the component types for drawing, sound, video and animation into the shared registry,
 * which fills each type's bind table and factory as it is added.
 */
#include "engine/EngineComponents.h"

#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "engine/Disintegration.h"
#include "engine/Light.h"
#include "engine/LineRenderer.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Registry.h"
#include "engine/RenderSettings.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/VideoPlayer.h"

// Each string is the key that Registry::find looks up. Calling this again changes nothing, as add
// keeps the first registration of a type or name.
void registerPresentationComponents() {
    registry().add<MeshRenderer>("MeshRenderer");
    registry().add<MeshFilter>("MeshFilter");
    registry().add<SpriteRenderer>("SpriteRenderer");
    registry().add<Light>("Light");
    registry().add<LineRenderer>("LineRenderer");
    registry().add<ParticleSystem>("ParticleSystem");
    registry().add<RenderSettings>("RenderSettings");
    registry().add<Animation>("Animation");
    registry().add<AudioSource>("AudioSource");
    registry().add<VideoPlayer>("VideoPlayer");
    registry().add<Disintegration>("Disintegration");
    registry().add<TextMesh>("TextMesh");
}
