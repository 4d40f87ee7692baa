#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Value.h"

class World;
class Object;
class Material;

// The box scene shell's reach into the camera, the labels, the loader and the engine's
// tweens, kept in one place so the shell's classes read as their flows.

int screenWidth(World& world);
int screenHeight(World& world);

// Overlay moves: one world axis ("X" or "Y") in screen pixels, linear, no loop; the
// completion, when named, goes to `completeTarget` by name.
void moveTween(Object& object, const std::string& axis, float value, Object& completeTarget,
               const std::string& oncomplete = "", float delay = 0, float time = 0.5f);
void scaleTween(Object& object, Vec3 scale, float time = 0.5f);

// A method by name on the component of the given type on `object`; skipped when either is absent.
void callByName(Object* object, const char* componentType, const std::string& method, const Value& arg = {});

Object* mainCamera(World& world);
Vec3 worldToScreen(World& world, Vec3 position);
void unFocusCamera(World& world);
bool cameraItemDrag(World& world);
void setCameraItemDrag(World& world, bool on);

// The label id of the language text on `object`.
void setLabel(Object* object, int labelID);

void setSky(World& world, Material* sky);
void playAudio(Object& object);
bool escapeWentDown(World& world);
bool keyHeld(World& world, const std::string& key);
float rectHeight(Object& object);

void setLoaderGameOver(Object& loader);
void setLoaderLevelLoaded(Object& loader);
