/*
 * Binds a raw image's texture and colour under their field names.
 */
#include "engine/UiRawImage.h"

#include "engine/Texture.h"

void UiRawImage::bind(Binder<UiRawImage>& b) {
    b.field("texture", &UiRawImage::texture);
    b.field("colour", &UiRawImage::colour);
}
