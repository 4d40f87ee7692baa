/*
 * Binds a screen image's sprite and colour under their field names.
 */
#include "engine/UiImage.h"

#include "engine/Sprite.h"

void UiImage::bind(Binder<UiImage>& b) {
    b.field("sprite", &UiImage::sprite);
    b.field("colour", &UiImage::colour);
}
