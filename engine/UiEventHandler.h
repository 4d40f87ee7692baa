#pragma once
#include "engine/Math.h"

class Object;

// What a pointer event of the UI event system carries.
struct PointerEventData {
    int pointerId = -1;     // the finger, or -1 for the mouse
    Vec2 position;          // screen pixels now
    Vec2 delta;             // movement this frame
    Vec2 pressPosition;     // where the press began
    int clickCount = 0;     // 2 for the second of two quick clicks in one spot
    bool dragging = false;
    Object* hit = nullptr;  // the object under the pointer now, or null
};

// A component that also derives from this takes the UI events of its own object directly
// (the scene's event bindings still run too). Disabled components get nothing.
class UiEventHandler {
public:
    virtual ~UiEventHandler() = default;
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
    virtual void onPointerClick(const PointerEventData&) {}
    virtual void onBeginDrag(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
    virtual void onEndDrag(const PointerEventData&) {}
};
