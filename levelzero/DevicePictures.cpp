/*
 * Helpers that accept a null object and then do nothing. The move and the tilt share one set of
 * tween arguments, so a change of timing or easing affects both.
 */
#include "levelzero/DevicePictures.h"

#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {
// "x" is a position for moveTo and an angle for rotateTo.
TweenArgs deviceTween(float x) {
    return {{"x", x}, {"time", 0.1f}, {"loopType", "none"}, {"delay", 0}, {"easeType", "easeInOutQuad"}};
}
}  // namespace

void showPicture(Object* object, const std::vector<Sprite*>& sprites, int index) {
    if (!object || index < 0 || index >= int(sprites.size())) return;
    if (auto* renderer = object->get<SpriteRenderer>()) renderer->sprite = sprites[index];
}

void pressInAlongX(Object* object, float x) {
    if (object) object->world().tweens().moveTo(*object, deviceTween(x));
}

void tiltAboutX(Object* object, float degrees) {
    if (object) object->world().tweens().rotateTo(*object, deviceTween(degrees));
}
