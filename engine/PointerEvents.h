#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/UiEventHandler.h"

class World;
class Object;
class Collider;

// Routes the pointers of a frame: the UI event system first, then collider pointer hooks.
//
// UI event system, per pointer (each touch, or the mouse while there is none): a press goes
// to what is under it: the topmost screen element that takes pointer events (later in scene
// order is on top), otherwise the object of the nearest collider under it. Each event then
// goes to the first object from there up through its parents that handles it (an enabled
// EventBindings with calls for it, or an enabled UiEventHandler component). "down" at the
// press; "beginDrag" once the pointer is 10 px from where it was pressed, then "drag" every
// frame it moves; at the release "up", "click" when released over the object that handles
// the press's click, and "endDrag" when dragging.
//
// Collider hooks follow the primary pointer (the primary touch, else the mouse's button 0).
class PointerEvents {
public:
    static constexpr float dragThreshold = 10;     // pixels from the press
    static constexpr double doubleClickTime = 0.3;  // seconds between presses
    static constexpr float doubleClickSlop = 10;    // pixels between presses

    explicit PointerEvents(World& world) : world_(world) {}
    void dispatch();

    // What a press at a screen point would hit: the topmost screen element, else the nearest
    // collider's object; null where nothing is.
    Object* hitAt(Vec2 screenPoint) const;
    Object* uiAt(Vec2 screenPoint) const;
    Collider* colliderAt(Vec2 screenPoint) const;

private:
    struct Sample {
        int id;
        Vec2 position, delta;
        bool down, up, held;
    };
    std::vector<Sample> samples_;
    struct PointerState {
        bool pressed = false;
        bool dragging = false;
        ObjectRef pressObject;  // what the press hit
        Vec2 pressPosition;
        int clickCount = 0;
        double lastPressTime = -1e9;
        ObjectRef lastClickHandler;
    };

    void uiPointer(const Sample& s);
    void colliderHooks();
    Object* handlerOf(Object* hit, std::string_view kind) const;
    void send(Object* handler, std::string_view kind, const PointerEventData& data);

    World& world_;
    std::map<int, PointerState> pointers_;
    ComponentRef pressedCollider_;
};
