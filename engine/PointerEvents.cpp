/*
 * Turns each touch of the frame, or the mouse when there are none, into a sample and runs it
 * through a press, drag and release state kept in pointers_ by pointer id. A press fixes the
 * object that the later events of that pointer start from; handlerOf then picks the receiver for
 * each event and send delivers it. After all samples, a separate pass calls the collider hooks for
 * one pointer, with its own state in pressedCollider_. Receivers may destroy objects at any
 * moment, so whatever lives from one frame to the next is held through ObjectRef or ComponentRef.
 */
#include "engine/PointerEvents.h"

#include <vector>

#include "engine/Camera.h"
#include "engine/EngineComponents.h"
#include "engine/EventBindings.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Registry.h"
#include "engine/UiImage.h"
#include "engine/UiRawImage.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "engine/World.h"

void PointerEvents::dispatch() {
    Input& input = world_.input();
    // All samples are collected before the first event goes out, so a handler that changes the
    // input cannot alter this list.
    std::vector<Sample>& samples = samples_;  // kept across frames: no allocation per frame
    samples.clear();
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& t = input.touch(i);
        bool ended = t.phase == TouchPhase::Ended;
        samples.push_back({t.fingerId, t.position, t.deltaPosition, t.phase == TouchPhase::Began, ended, !ended});
    }
    // The mouse takes the id -1 here, which gives it its own PointerState.
    if (samples.empty())
        samples.push_back({-1, input.mousePosition(), input.mouseDelta(), input.mouseButtonDown(0),
                           input.mouseButtonUp(0), input.mouseButton(0)});
    for (const Sample& s : samples) uiPointer(s);
    colliderHooks();
}

// ---- hit tests

namespace {
// A screen element is hit only while its picture (if it has one) is shown.
bool shown(const Object& o) {
    // One switched-off picture is enough to hide the element, even beside another that is on. An
    // object with no picture at all counts as shown, so a bare UiRect can take presses.
    for (auto& c : o.components()) {
        Component* p = c.get();
        bool graphic = dynamic_cast<UiImage*>(p) || dynamic_cast<UiRawImage*>(p) || dynamic_cast<UiText*>(p);
        if (graphic && !p->enabled()) return false;
    }
    return true;
}
}  // namespace

Object* PointerEvents::uiAt(Vec2 screenPoint) const {
    Object* top = nullptr;
    int topOrder = 0;
    for (Object* o : world_.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        UiRect* rect = o->get<UiRect>();
        if (!rect || !rect->enabled() || !rect->raycastTarget || !shown(*o) || !rect->contains(screenPoint)) continue;
        int order = UiRect::sortOrderOf(*o);
        // The >= lets a later object win among equals: with orders 0, 5, 5, 0 the third is
        // returned. Testing top first lets an element with a negative order win when it is alone.
        if (!top || order >= topOrder) {
            top = o;
            topOrder = order;
        }
    }
    return top;
}

Collider* PointerEvents::colliderAt(Vec2 screenPoint) const {
    Camera* camera = Camera::main(world_);
    // Without a main camera there is no ray to cast, so nothing is hit.
    if (!camera) return nullptr;
    auto hit = world_.physics().raycast(camera->screenPointToRay(Vec3{screenPoint.x, screenPoint.y, 0}));
    return hit ? hit->collider : nullptr;
}

Object* PointerEvents::hitAt(Vec2 screenPoint) const {
    if (Object* ui = uiAt(screenPoint)) return ui;
    Collider* collider = colliderAt(screenPoint);
    return collider ? &collider->object() : nullptr;
}

// ---- the UI event system

Object* PointerEvents::handlerOf(Object* hit, std::string_view kind) const {
    // A UiEventHandler ends the walk for every kind, even one it does nothing with, and so hides
    // the bindings of its parents. EventBindings end it only for a kind that has calls. A
    // destroyed object on the way up ends the search with no receiver.
    for (Object* o = hit; o; o = o->parent()) {
        if (o->destroyed()) return nullptr;
        for (auto& c : o->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (dynamic_cast<UiEventHandler*>(c.get())) return o;
            auto* bindings = dynamic_cast<EventBindings*>(c.get());
            if (bindings && !bindings->of(kind)->empty()) return o;
        }
    }
    return nullptr;
}

void PointerEvents::send(Object* handler, std::string_view kind, const PointerEventData& data) {
    if (!handler) return;
    ObjectRef alive(handler);
    // Receivers may add components or destroy the object; index and recheck.
    for (std::size_t i = 0; alive && i < handler->components().size(); ++i) {
        Component* c = handler->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* bindings = dynamic_cast<EventBindings*>(c)) bindings->fire(kind);
        auto* h = dynamic_cast<UiEventHandler*>(c);
        if (!h) continue;
        // A kind not named here reaches only the EventBindings, by the fire call above.
        if (kind == "down") h->onPointerDown(data);
        else if (kind == "up") h->onPointerUp(data);
        else if (kind == "click") h->onPointerClick(data);
        else if (kind == "beginDrag") h->onBeginDrag(data);
        else if (kind == "drag") h->onDrag(data);
        else if (kind == "endDrag") h->onEndDrag(data);
    }
}

void PointerEvents::uiPointer(const Sample& s) {
    PointerState& p = pointers_[s.id];
    PointerEventData data;
    data.pointerId = s.id;
    data.position = s.position;
    data.delta = s.delta;

    if (s.down) {
        Object* hit = hitAt(s.position);
        Object* clickHandler = handlerOf(hit, "click");
        // The comparison must come before the fields below are overwritten with this press.
        // Presses on one handler at 1.0, 1.2 and 1.4 seconds in the same place count 1, 2, 3; a
        // pause of doubleClickTime or more starts again at 1. The test for a null handler keeps
        // two presses on nothing from matching each other.
        bool again = clickHandler && p.lastClickHandler == clickHandler &&
                     world_.time() - p.lastPressTime < doubleClickTime &&
                     Vec2::distance(s.position, p.pressPosition) <= doubleClickSlop;
        p.clickCount = again ? p.clickCount + 1 : 1;
        p.lastPressTime = world_.time();
        p.lastClickHandler = ObjectRef(clickHandler);
        p.pressed = true;
        p.dragging = false;
        p.pressObject = ObjectRef(hit);
        p.pressPosition = s.position;
        data.pressPosition = s.position;
        data.clickCount = p.clickCount;
        data.hit = hit;
        send(handlerOf(hit, "down"), "down", data);
        return;
    }
    // A pointer that moves or is released without a press on record sends nothing.
    if (!p.pressed) return;
    data.pressPosition = p.pressPosition;
    data.clickCount = p.clickCount;
    // Null when the press hit nothing; handlerOf and send both accept that, so the state still
    // advances but no event goes out.
    Object* pressed = p.pressObject.get();

    if (s.up) {
        Object* hit = hitAt(s.position);
        data.hit = hit;
        data.dragging = p.dragging;
        // The state is cleared before any event is sent, so the old drag flag is kept here for
        // endDrag.
        bool wasDragging = p.dragging;
        p.pressed = false;
        p.dragging = false;
        send(handlerOf(pressed, "up"), "up", data);
        Object* clickHandler = handlerOf(pressed, "click");
        // A drag does not rule out the click: releasing over the same handler still sends it, with
        // data.dragging set so that the receiver can tell.
        if (clickHandler && clickHandler == handlerOf(hit, "click")) send(clickHandler, "click", data);
        if (wasDragging) send(handlerOf(pressed, "endDrag"), "endDrag", data);
        return;
    }
    if (!s.held) return;
    // Pressed at (100, 100) and now at (106, 108), the pointer is exactly 10 pixels away and the
    // drag begins. From then on it stays a drag, even if the pointer comes back to where it
    // started.
    if (!p.dragging && Vec2::distance(s.position, p.pressPosition) >= dragThreshold) {
        p.dragging = true;
        data.dragging = true;
        send(handlerOf(pressed, "beginDrag"), "beginDrag", data);
    }
    data.dragging = p.dragging;
    // This may follow beginDrag in the same frame. A pointer held still sends no drag.
    if (p.dragging && s.delta != Vec2{}) send(handlerOf(pressed, "drag"), "drag", data);
}

// ---- collider pointer hooks

namespace {
enum class ColliderHook { Down, Drag, Up, UpAsButton };

// Calls the hook on each enabled component of the collider's own object, without going up to its
// parents. The reference is checked before every step because a hook may destroy the object.
void callHook(Collider& collider, ColliderHook hook) {
    Object& o = collider.object();
    ObjectRef alive(&o);
    for (std::size_t i = 0; alive && i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        switch (hook) {
        case ColliderHook::Down: c->onPointerDown(); break;
        case ColliderHook::Drag: c->onPointerDrag(); break;
        case ColliderHook::Up: c->onPointerUp(); break;
        case ColliderHook::UpAsButton: c->onPointerUpAsButton(); break;
        }
    }
}
}  // namespace

void PointerEvents::colliderHooks() {
    Input& input = world_.input();
    Vec2 position = input.mousePosition();
    bool down = input.mouseButtonDown(0), up = input.mouseButtonUp(0), held = input.mouseButton(0);
    if (const Touch* t = input.primaryTouch()) {
        position = t->position;
        down = t->phase == TouchPhase::Began;
        up = t->phase == TouchPhase::Ended;
        held = !up;
    }

    // The cast holds because pressedCollider_ is only ever set from a Collider or emptied.
    auto* pressed = static_cast<Collider*>(pressedCollider_.get());
    // A collider switched off or deactivated mid-press hears no more of it.
    if (pressed && (!pressed->isActiveAndEnabled() || pressed->object().destroyed())) {
        pressedCollider_ = ComponentRef();
        pressed = nullptr;
    }
    if (down) {
        // This asks colliderAt and not hitAt, so a screen element on top does not keep the press
        // from the collider.
        pressed = colliderAt(position);
        pressedCollider_ = ComponentRef(pressed);
        if (pressed) callHook(*pressed, ColliderHook::Down);
    } else if (up) {
        pressedCollider_ = ComponentRef();
        if (!pressed) return;
        ComponentRef keep(pressed);
        callHook(*pressed, ColliderHook::Up);
        // The Up hook may have destroyed or disabled the collider, so keep is tested before
        // pressed is touched again. UpAsButton then needs the release to be over the collider that
        // was pressed.
        if (keep.get() && pressed->isActiveAndEnabled() && colliderAt(position) == pressed)
            callHook(*pressed, ColliderHook::UpAsButton);
    } else if (held && pressed) {
        // Called on every held frame after the press, whether or not the pointer moved, unlike the
        // UI drag event.
        callHook(*pressed, ColliderHook::Drag);
    }
}

// Must run before Registry::of is asked for one of these types, since that aborts on an
// unregistered type.
void registerUiComponents() {
    registry().add<UiRect>("UiRect");
    registry().add<UiImage>("UiImage");
    registry().add<UiRawImage>("UiRawImage");
    registry().add<UiText>("UiText");
    registry().add<EventBindings>("EventBindings");
}
