/*
 * Wraps component lookups and engine services in free functions, so the shell's classes can act on
 * the camera, labels, loader, audio and tweens in one call. Lookups that find nothing end quietly:
 * setters do nothing and getters return null, false, 0 or a default vector. The orbit camera
 * functions share one private lookup, which itself builds on mainCamera. The tween functions turn
 * their parameters into a list of named arguments for the world's tween service.
 */
#include "shell/ShellLinks.h"

#include "camera/ZellOrbitCam.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/RenderSettings.h"
#include "engine/Tweens.h"
#include "engine/UiRect.h"
#include "engine/World.h"
#include "localization/MultiLangTextUI.h"
#include "shell/Loading.h"

int screenWidth(World& world) { return world.input().screenWidth(); }
int screenHeight(World& world) { return world.input().screenHeight(); }

// The component type is matched by string, so a caller needs no header of that component and a
// null object is accepted.
void callByName(Object* object, const char* componentType, const std::string& method, const Value& arg) {
    if (!object) return;
    if (Component* component = object->get(componentType)) component->call(method, arg);
}

Object* mainCamera(World& world) {
    Camera* camera = Camera::main(world);
    return camera ? &camera->object() : nullptr;
}

// Without a main camera the result is a default Vec3, which a caller cannot tell from a real
// screen point with the same coordinates.
Vec3 worldToScreen(World& world, Vec3 position) {
    Camera* camera = Camera::main(world);
    return camera ? camera->worldToScreenPoint(position) : Vec3{};
}

namespace {
// Null in two cases, no main camera or one without this component, so the callers below test a
// single pointer.
ZellOrbitCam* orbitCamera(World& world) {
    Object* camera = mainCamera(world);
    return camera ? camera->get<ZellOrbitCam>() : nullptr;
}
}  // namespace

void unFocusCamera(World& world) {
    if (ZellOrbitCam* camera = orbitCamera(world)) camera->unFocusCamera();
}

bool cameraItemDrag(World& world) {
    ZellOrbitCam* camera = orbitCamera(world);
    return camera && camera->ItemDrag;
}

// Without an orbit camera the value is dropped, and cameraItemDrag goes on reading false.
void setCameraItemDrag(World& world, bool on) {
    if (ZellOrbitCam* camera = orbitCamera(world)) camera->ItemDrag = on;
}

void setLabel(Object* object, int labelID) {
    if (!object) return;
    if (auto* text = object->get<Varnel::MultiLangTextUI>()) text->setLabelID(labelID);
}

bool escapeWentDown(World& world) { return world.input().getKeyDown("escape"); }

bool keyHeld(World& world, const std::string& key) { return world.input().getKey(key); }

// Zero stands for a missing rect as well as for a rect of no height.
float rectHeight(Object& object) {
    UiRect* rect = object.get<UiRect>();
    return rect ? rect->size.y : 0;
}

void setLoaderGameOver(Object& loader) {
    if (auto* loading = loader.get<Loading>()) loading->gameOver = true;
}

void setLoaderLevelLoaded(Object& loader) {
    if (auto* loading = loader.get<Loading>()) loading->LevelLoaded = true;
}

// The axis string is itself the argument key, so one call moves along one axis.
void moveTween(Object& object, const std::string& axis, float value, Object& completeTarget,
               const std::string& oncomplete, float delay, float time) {
    TweenArgs args = {{axis, value},           {"time", time},     {"easetype", "linear"},
                      {"looptype", "none"},    {"delay", delay},   {"oncompletetarget", &completeTarget}};
    // Left out when empty, so the tween is given no method name at all; the target is passed
    // either way.
    if (!oncomplete.empty()) args.push_back({"oncomplete", oncomplete});
    object.world().tweens().moveTo(object, args);
}

void scaleTween(Object& object, Vec3 scale, float time) {
    object.world().tweens().scaleTo(object, {{"x", scale.x},
                                             {"y", scale.y},
                                             {"z", scale.z},
                                             {"time", time},
                                             {"easetype", "linear"},
                                             {"looptype", "none"},
                                             {"delay", 0}});
}

void setSky(World& world, Material* sky) { RenderSettings::of(world).skybox = sky; }

void playAudio(Object& object) {
    if (auto* source = object.get<AudioSource>()) source->play();
}
