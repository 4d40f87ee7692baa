/*
 * Binds the sprite and colour fields a scene file may set.
 */
#include "engine/SpriteRenderer.h"

#include "engine/Sprite.h"

void SpriteRenderer::bind(Binder<SpriteRenderer>& b) {
    b.field("sprite", &SpriteRenderer::sprite);
    b.field("colour", &SpriteRenderer::colour);
}
