#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// A rectangle on the screen, in pixels from the bottom-left corner.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// A screen-space element. The object's world position (x, y) is where its pivot sits on the
// screen, in pixels; the world scale stretches the size.
class UiRect : public Component {
public:
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};    // 0..1 within the rectangle; beyond 1 it stands off its position
    bool raycastTarget = true;  // takes pointer events
    // The layer of this element and of what it holds (0: its parent's). Higher layers are drawn
    // over lower ones and are hit first; within a layer, hierarchy order holds. An overlay kept
    // from scene to scene stays over the scenes it covers, and what must show over it goes higher.
    int sortOrder = 0;

    ScreenRect screenRect() const;
    // The layer an object draws in: the nearest sort order other than 0 from it up.
    static int sortOrderOf(const Object& object);
    bool contains(Vec2 screenPoint) const { return screenRect().contains(screenPoint); }

    static void bind(Binder<UiRect>& b) {
        b.field("size", &UiRect::size);
        b.field("pivot", &UiRect::pivot);
        b.field("raycastTarget", &UiRect::raycastTarget);
        b.field("sortOrder", &UiRect::sortOrder);
    }
};
