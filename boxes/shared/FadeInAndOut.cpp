/*
 * Fades one object's alpha a step per frame, as a coroutine. The first visual component found
 * decides where the colour lives, and that choice holds for the whole fade. Starting colours are
 * saved before the loop, so a step changes alpha alone and takes red, green and blue from the
 * saved copy.
 */
#include "boxes/shared/FadeInAndOut.h"

#include <vector>

#include "boxes/shared/BoxPattern.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/UiImage.h"
#include "engine/UiRawImage.h"
#include "engine/UiText.h"
#include "engine/World.h"

namespace {
enum class Kind { None, Sprite, Image, RawImage, Text, Mesh };

// The order decides what fades when an object has several: a sprite wins over a mesh, and the mesh
// is then left alone.
Kind kindOn(const Object& o) {
    if (o.get<SpriteRenderer>()) return Kind::Sprite;
    if (o.get<UiImage>()) return Kind::Image;
    if (o.get<UiRawImage>()) return Kind::RawImage;
    if (o.get<UiText>()) return Kind::Text;
    if (o.get<MeshRenderer>()) return Kind::Mesh;
    return Kind::None;
}

// Null for a mesh, whose colours sit in its materials; otherwise the component of `kind` must
// still be present.
Color* colourOf(const Object& o, Kind kind) {
    switch (kind) {
    case Kind::Sprite: return &o.get<SpriteRenderer>()->colour;
    case Kind::Image: return &o.get<UiImage>()->colour;
    case Kind::RawImage: return &o.get<UiRawImage>()->colour;
    case Kind::Text: return &o.get<UiText>()->colour;
    default: return nullptr;
    }
}

// A mesh has to blend to show anything but opaque.
void makeTransparent(Material& m) {
    // Nothing sets these back, so a mesh stays in blending mode even after a fade to opaque.
    m.setFloat("_Mode", 2);
    m.setInt("_SrcBlend", 5);
    m.setInt("_DstBlend", 10);
    m.setInt("_ZWrite", 0);
    m.disableKeyword("_ALPHATEST_ON");
    m.enableKeyword("_ALPHABLEND_ON");
    m.disableKeyword("_ALPHAPREMULTIPLY_ON");
    m.renderQueue = 3000;
}

// The renderer's own first `count` materials, up to the first one missing.
std::vector<Material*> fadingMaterials(const Object& o, int count) {
    std::vector<Material*> all = o.get<MeshRenderer>()->materials();
    std::vector<Material*> fading;
    for (int i = 0; i < count && i < int(all.size()) && all[i]; ++i) fading.push_back(all[i]);
    return fading;
}
}  // namespace

Routine fadeInAndOut(ObjectRef objectToFade, bool fadeIn, float duration, MeshFade mesh) {
    float elapsed = 0;
    float from = fadeIn ? 0.f : 1.f, to = fadeIn ? 1.f : 0.f;
    Color colour{0, 0, 0, 0};
    std::vector<Color> meshColours;  // one per fading material
    if (!objectToFade) co_return;
    Kind kind = kindOn(*objectToFade);
    if (kind == Kind::None) co_return;
    if (kind == Kind::Mesh) {
        for (Material* m : fadingMaterials(*objectToFade, mesh.materials)) {
            meshColours.push_back(m->color());
            makeTransparent(*m);
        }
        if (meshColours.empty()) co_return;
    } else {
        colour = *colourOf(*objectToFade, kind);
    }
    // Time is added before alpha is worked out, so the last step reaches or passes `duration` and
    // the clamp lands it exactly on `to`: fading in over 1 with steps of 0.4 gives 0.4, 0.8, then
    // 1. With a zero duration the loop is skipped and no colour is written.
    while (elapsed < duration) {
        elapsed += objectToFade->world().deltaTime();
        float alpha = mathf::clamp01(mathf::lerpUnclamped(from, to, elapsed / duration));
        if (kind == Kind::Mesh) {
            // Fetched again each frame and cut to the saved count, so `meshColours[i]` stays in
            // range.
            std::vector<Material*> materials = fadingMaterials(*objectToFade, int(meshColours.size()));
            for (std::size_t i = 0; i < materials.size(); ++i) {
                const Color& own = meshColours[i];
                materials[i]->setColor(Color{own.r, own.g, own.b, alpha});
            }
            setBoxCollider(mesh.colliderOff.get(), false);
        } else {
            *colourOf(*objectToFade, kind) = Color{colour.r, colour.g, colour.b, alpha};
        }
        co_await nextFrame();
        // The object may have lost the component or gone while we waited.
        if (!objectToFade || kindOn(*objectToFade) != kind) co_return;
    }
}
