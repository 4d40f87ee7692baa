#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GuiLabels.h"
#include "engine/Math.h"

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // pixels since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Touches, mouse, keys, axes and the gyroscope, as injected for each frame.
// Tests and play scripts inject between frames; beginFrame applies it all at once, so the
// frame sees one consistent state. A second change of the same finger, button or key within
// one frame (down then up) waits for the next frame, so every press lasts at least a frame.
// Screen pixels, origin bottom-left. Key names: "escape", "space", "up", "down", "left",
// "right", "return", "0".."9", "a".."z".
class Input {
public:
    explicit Input(World& world) : world_(world) {}
    void beginFrame();  // applies what was injected for this frame

    int screenWidth() const;
    int screenHeight() const;

    // ---- injection
    void injectTouch(int fingerId, TouchPhase phase, Vec2 position);
    void injectMouseMove(Vec2 position);
    void injectMouseButton(int button, bool down);  // 0 left, 1 right, 2 middle
    void injectWheel(float amount);
    void injectKey(const std::string& name, bool down);
    void setGyroAttitude(Quat attitude);

    // ---- touches
    int touchCount() const { return int(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(index); }  // in the order they began
    // The finger that drives the mouse and the collider hooks: the one that went down while
    // no other was held. Null when there is none.
    const Touch* primaryTouch() const;
    bool touchSupported() const { return touchSupported_; }
    void setTouchSupported(bool on) { touchSupported_ = on; }
    bool simulateMouseWithTouches() const { return simulateMouse_; }
    void setSimulateMouseWithTouches(bool on) { simulateMouse_ = on; }

    // ---- mouse (the primary touch stands in for button 0 unless switched off)
    Vec2 mousePosition() const { return mousePosition_; }
    bool mouseButton(int button) const { return validButton(button) && mouse_.held[button]; }
    bool mouseButtonDown(int button) const { return validButton(button) && mouse_.down[button]; }
    bool mouseButtonUp(int button) const { return validButton(button) && mouse_.up[button]; }
    Vec2 mouseDelta() const { return mouseDelta_; }  // movement this frame, pixels
    float mouseWheel() const { return wheel_; }

    // ---- keys and named buttons ("Jump" is the space key)
    bool getKey(std::string_view name) const { return keysHeld_.find(name) != keysHeld_.end(); }
    bool getKeyDown(std::string_view name) const { return keysDown_.find(name) != keysDown_.end(); }
    bool getKeyUp(std::string_view name) const { return keysUp_.find(name) != keysUp_.end(); }
    bool getButton(std::string_view button) const;
    bool getButtonDown(std::string_view button) const;
    bool getButtonUp(std::string_view button) const;
    // "Mouse X", "Mouse Y": pointer movement this frame in pixels x 0.1; "Pointer X", "Pointer Y":
    // the same in whole pixels, as a finger's movement is read; "Mouse ScrollWheel".
    float getAxis(std::string_view axis) const;

    // ---- gyroscope
    bool gyroEnabled() const { return gyroEnabled_; }
    void setGyroEnabled(bool on) { gyroEnabled_ = on; }
    Quat gyroAttitude() const { return attitude_; }

    // Immediate-mode labels, cleared with each frame's input.
    GuiLabels& guiLabels() { return labels_; }
    const GuiLabels& guiLabels() const { return labels_; }

private:
    enum class EventKind { Touch, MouseMove, MouseButton, Wheel, Key, Gyro };
    struct Event {
        EventKind kind = EventKind::Touch;
        int id = 0;  // finger or button
        TouchPhase phase = TouchPhase::Began;
        bool down = false;
        Vec2 position;
        float amount = 0;
        std::string key;
        Quat attitude;
    };
    struct Buttons {
        bool held[3] = {};
        bool down[3] = {};
        bool up[3] = {};
    };

    bool apply(const Event& e);  // false: it waits for the next frame
    bool applyTouch(const Event& e);
    bool applyKey(const Event& e);
    void reportPrimaryAsMouse();
    Touch* findTouch(int fingerId);
    static bool validButton(int button) { return button >= 0 && button < 3; }

    World& world_;
    std::vector<Event> pending_;

    std::vector<Touch> touches_;
    std::set<int> changedFingers_;  // went down or up this frame
    int primaryFinger_ = -1;
    bool touchSupported_ = true;
    bool simulateMouse_ = true;

    Vec2 mousePosition_;
    Vec2 mouseDelta_;
    Buttons mouse_;
    bool mouseChanged_ = false;  // a button went down or up this frame
    float wheel_ = 0;

    std::set<std::string, std::less<>> keysHeld_, keysDown_, keysUp_;
    bool gyroEnabled_ = false;
    Quat attitude_;
    GuiLabels labels_;
};
