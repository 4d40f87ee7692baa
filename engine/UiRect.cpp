/*
 * Works out an element's screen rectangle and its drawing layer.
 */
#include "engine/UiRect.h"

#include "engine/Object.h"
#include "engine/Transform.h"

ScreenRect UiRect::screenRect() const {
    Vec3 at = transform().position();
    Vec3 scale = transform().lossyScale();
    float width = size.x * scale.x;
    float height = size.y * scale.y;
    // With position 100, pivot 0.5 and scaled width 40, the left edge is at 80.
    return {at.x - pivot.x * width, at.y - pivot.y * height, width, height};
}

int UiRect::sortOrderOf(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (const UiRect* rect = o->get<UiRect>(); rect && rect->sortOrder != 0) return rect->sortOrder;
    return 0;
}
