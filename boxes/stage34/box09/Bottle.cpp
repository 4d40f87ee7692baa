/*
 * Plays the bottle's animation and times the steps that go with it by delayed calls: the particles
 * first, then the lit symbol and the report to Level_8_1.
 */
#include "boxes/stage34/box09/Bottle.h"

#include "boxes/stage34/box09/Level_8_1.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

// Both delays count from this call, so the bottle disappears 2 s after the water starts.
void Bottle::callBottle() {
    if (auto* animation = object().get<Animation>()) animation->play();
    invoke("water", 1);
    invoke("cancelAnimBottle", 3);
}

void Bottle::water() {
    if (waterPS)
        if (auto* particles = waterPS->get<ParticleSystem>()) particles->play();
}

void Bottle::cancelAnimBottle() {
    // Deactivating the object does not end the running method; the symbol and the report still
    // follow.
    object().setActive(false);
    if (waterSymb) waterSymb->sprite = on;
    if (auto* level = Box ? Box->get<Level_8_1>() : nullptr) level->completeWater();
}

void Bottle::bind(Binder<Bottle>& b) {
    b.field("Box", &Bottle::Box);
    b.field("waterPS", &Bottle::waterPS);
    b.field("waterSymb", &Bottle::waterSymb);
    b.field("on", &Bottle::on);
    b.method("callBottle", &Bottle::callBottle);
    b.method("water", &Bottle::water);
    b.method("cancelAnimBottle", &Bottle::cancelAnimBottle);
}
