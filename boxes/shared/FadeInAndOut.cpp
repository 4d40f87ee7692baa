#include "boxes/shared/FadeInAndOut.h"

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

Kind kindOn(const Object& o) {
    if (o.get<SpriteRenderer>()) return Kind::Sprite;
    if (o.get<UiImage>()) return Kind::Image;
    if (o.get<UiRawImage>()) return Kind::RawImage;
    if (o.get<UiText>()) return Kind::Text;
    if (o.get<MeshRenderer>()) return Kind::Mesh;
    return Kind::None;
}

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
    m.setFloat("_Mode", 2);
    m.setInt("_SrcBlend", 5);
    m.setInt("_DstBlend", 10);
    m.setInt("_ZWrite", 0);
    m.disableKeyword("_ALPHATEST_ON");
    m.enableKeyword("_ALPHABLEND_ON");
    m.disableKeyword("_ALPHAPREMULTIPLY_ON");
    m.renderQueue = 3000;
}
}  // namespace

Routine fadeInAndOut(ObjectRef objectToFade, bool fadeIn, float duration) {
    float elapsed = 0;
    float from = fadeIn ? 0.f : 1.f, to = fadeIn ? 1.f : 0.f;
    Color colour{0, 0, 0, 0};
    if (!objectToFade) co_return;
    Kind kind = kindOn(*objectToFade);
    if (kind == Kind::None) co_return;
    if (kind == Kind::Mesh) {
        Material* m = objectToFade->get<MeshRenderer>()->material();
        if (!m) co_return;
        colour = m->color();
        makeTransparent(*m);
    } else {
        colour = *colourOf(*objectToFade, kind);
    }
    while (elapsed < duration) {
        elapsed += objectToFade->world().deltaTime();
        Color c{colour.r, colour.g, colour.b, mathf::clamp01(mathf::lerpUnclamped(from, to, elapsed / duration))};
        if (kind == Kind::Mesh) {
            if (Material* m = objectToFade->get<MeshRenderer>()->material()) m->setColor(c);
        } else {
            *colourOf(*objectToFade, kind) = c;
        }
        co_await nextFrame();
        // The object may have lost the component or gone while we waited.
        if (!objectToFade || kindOn(*objectToFade) != kind) co_return;
    }
}
