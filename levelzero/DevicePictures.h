#pragma once
#include <vector>

class Object;
class Sprite;

// Shows entry `index` of `sprites` on the object's sprite renderer; an index the list does not
// hold, or an object without a renderer, leaves the picture as it is.
void showPicture(Object* object, const std::vector<Sprite*>& sprites, int index);

// The device's button and lever moves: one axis "x", 0.1 s, ease in and out.
void pressInAlongX(Object* object, float x);
void tiltAboutX(Object* object, float degrees);
