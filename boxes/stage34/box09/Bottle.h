#pragma once
#include "engine/Component.h"

class Sprite;
class SpriteRenderer;

// The water bottle of box 9: pours, lights the water symbol and tells the box.
class Bottle : public Component {
public:
    ObjectRef Box;
    ObjectRef waterPS;
    Ref<SpriteRenderer> waterSymb;
    Sprite* on = nullptr;

    void callBottle();
    void water();
    void cancelAnimBottle();

    static void bind(Binder<Bottle>& b);
};
