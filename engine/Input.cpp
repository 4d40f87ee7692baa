/*
 * Queues injected events and turns them into one frame's input state. The inject methods only
 * append to pending_; beginFrame clears the per-frame state, applies the queue in order through
 * apply, and keeps for the next frame what would be a second change of the same thing. The primary
 * touch is copied onto the mouse last, once touches and mouse are both settled. Queries between
 * two beginFrame calls therefore see unchanging input.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/World.h"

int Input::screenWidth() const { return world_.config().screenWidth; }
int Input::screenHeight() const { return world_.config().screenHeight; }

// ---- injection: queued, applied at the start of the next frame

void Input::injectTouch(int fingerId, TouchPhase phase, Vec2 position) {
    Event e;
    e.kind = EventKind::Touch;
    e.id = fingerId;
    e.phase = phase;
    e.position = position;
    pending_.push_back(e);
}

void Input::injectMouseMove(Vec2 position) {
    Event e;
    e.kind = EventKind::MouseMove;
    e.position = position;
    pending_.push_back(e);
}

void Input::injectMouseButton(int button, bool down) {
    // Dropped here because apply uses the index on three-element arrays unchecked.
    if (!validButton(button)) return;
    Event e;
    e.kind = EventKind::MouseButton;
    e.id = button;
    e.down = down;
    pending_.push_back(e);
}

void Input::injectWheel(float amount) {
    Event e;
    e.kind = EventKind::Wheel;
    e.amount = amount;
    pending_.push_back(e);
}

void Input::injectKey(const std::string& name, bool down) {
    Event e;
    e.kind = EventKind::Key;
    e.key = name;
    e.down = down;
    pending_.push_back(e);
}

void Input::setGyroAttitude(Quat attitude) {
    Event e;
    e.kind = EventKind::Gyro;
    e.attitude = attitude;
    pending_.push_back(e);
}

// ---- the frame

void Input::beginFrame() {
    labels_.clear();

    // Ended touches were listed for their last frame; the rest stand still until moved.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    // The primary finger is forgotten one frame after it lifts. Other fingers still down do not
    // take over, since applyTouch names a primary only when no touch is listed.
    if (!findTouch(primaryFinger_)) primaryFinger_ = -1;
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    changedFingers_.clear();
    // Only held carries over; down and up last a single frame.
    mouse_ = Buttons{.held = {mouse_.held[0], mouse_.held[1], mouse_.held[2]}};
    mouseChanged_ = false;
    keysDown_.clear();
    keysUp_.clear();
    wheel_ = 0;
    Vec2 mouseBefore = mousePosition_;

    // Events in order; once one of a finger, the mouse or a key waits, later ones of it wait too.
    std::vector<Event> waiting;
    // Press and release of "a" in one batch: the press applies, the release waits and blocks "key
    // a", so a further press cannot overtake it. Wheel and gyro events have no channel because
    // they never wait.
    std::set<std::string> blocked;
    for (const Event& e : pending_) {
        std::string channel = e.kind == EventKind::Touch ? "touch " + std::to_string(e.id)
                              : e.kind == EventKind::Key ? "key " + e.key
                              : e.kind == EventKind::MouseMove || e.kind == EventKind::MouseButton ? "mouse"
                                                                                                    : "";
        if (!channel.empty() && blocked.count(channel)) {
            waiting.push_back(e);
        } else if (!apply(e)) {
            waiting.push_back(e);
            blocked.insert(channel);
        }
    }
    pending_ = std::move(waiting);

    mouseDelta_ = mousePosition_ - mouseBefore;
    reportPrimaryAsMouse();
}

bool Input::apply(const Event& e) {
    switch (e.kind) {
    case EventKind::Touch:
        return applyTouch(e);
    case EventKind::MouseMove:
        // A move after a button change waits, so the frame's position is where the button changed.
        if (mouseChanged_) return false;
        mousePosition_ = e.position;
        return true;
    case EventKind::MouseButton:
        if (mouseChanged_) return false;
        if (mouse_.held[e.id] == e.down) return true;  // already so: nothing to report
        mouse_.held[e.id] = e.down;
        (e.down ? mouse_.down : mouse_.up)[e.id] = true;
        mouseChanged_ = true;
        return true;
    case EventKind::Wheel:
        wheel_ += e.amount;
        return true;
    case EventKind::Key:
        return applyKey(e);
    case EventKind::Gyro:
        attitude_ = e.attitude;
        return true;
    }
    return true;
}

bool Input::applyTouch(const Event& e) {
    // A finger that has just gone down keeps its starting position for that frame; its moves wait
    // as well.
    if (changedFingers_.count(e.id)) return false;
    Touch* t = findTouch(e.id);
    if (e.phase == TouchPhase::Began) {
        if (t) return true;  // that finger is already down
        if (touches_.empty()) primaryFinger_ = e.id;
        touches_.push_back({e.id, e.position, {}, TouchPhase::Began});
        changedFingers_.insert(e.id);
        return true;
    }
    if (!t) return true;  // a finger that is not down cannot move or lift
    // Several moves in one frame add up: 3 pixels, then 4, report 7.
    t->deltaPosition += e.position - t->position;
    t->position = e.position;
    if (e.phase == TouchPhase::Ended) {
        t->phase = TouchPhase::Ended;
        changedFingers_.insert(e.id);
    } else if (e.phase == TouchPhase::Moved && t->deltaPosition != Vec2{}) {
        t->phase = TouchPhase::Moved;
    }
    return true;
}

bool Input::applyKey(const Event& e) {
    bool held = getKey(e.key);
    // An event that changes nothing is dropped before the waiting test, so a repeated press does
    // not hold up the queue.
    if (held == e.down) return true;
    if (getKeyDown(e.key) || getKeyUp(e.key)) return false;
    if (e.down) {
        keysHeld_.insert(e.key);
        keysDown_.insert(e.key);
    } else {
        keysHeld_.erase(e.key);
        keysUp_.insert(e.key);
    }
    return true;
}

// The primary finger is also the mouse: position, movement and button 0.
void Input::reportPrimaryAsMouse() {
    const Touch* t = primaryTouch();
    if (!simulateMouse_ || !t) return;
    // Overwrites the delta worked out in beginFrame. A new touch has a zero delta, so the
    // pointer's jump to the finger does not count as movement.
    mousePosition_ = t->position;
    mouseDelta_ = t->deltaPosition;
    // If button 0 is already held, no second press is reported.
    if (t->phase == TouchPhase::Began && !mouse_.held[0]) {
        mouse_.held[0] = true;
        mouse_.down[0] = true;
    } else if (t->phase == TouchPhase::Ended && mouse_.held[0]) {
        mouse_.held[0] = false;
        mouse_.up[0] = true;
    }
}

// The pointer goes stale as soon as touches_ grows or shrinks.
Touch* Input::findTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

const Touch* Input::primaryTouch() const {
    for (const Touch& t : touches_)
        if (t.fingerId == primaryFinger_) return &t;
    return nullptr;
}

// ---- named buttons and axes

namespace {
// An empty result means an unknown button, which the callers report as not pressed.
std::string_view keyOfButton(std::string_view button) { return button == "Jump" ? "space" : ""; }
}  // namespace

bool Input::getButton(std::string_view button) const {
    std::string_view key = keyOfButton(button);
    return !key.empty() && getKey(key);
}
bool Input::getButtonDown(std::string_view button) const {
    std::string_view key = keyOfButton(button);
    return !key.empty() && getKeyDown(key);
}
bool Input::getButtonUp(std::string_view button) const {
    std::string_view key = keyOfButton(button);
    return !key.empty() && getKeyUp(key);
}

// Moving 20 pixels right reads as 2 on "Mouse X" and 20 on "Pointer X"; unknown names read 0.
float Input::getAxis(std::string_view axis) const {
    if (axis == "Mouse X") return mouseDelta_.x * 0.1f;
    if (axis == "Mouse Y") return mouseDelta_.y * 0.1f;
    if (axis == "Pointer X") return mouseDelta_.x;
    if (axis == "Pointer Y") return mouseDelta_.y;
    if (axis == "Mouse ScrollWheel") return wheel_;
    return 0;
}
