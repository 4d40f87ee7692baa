#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

class World;

// Turns a window's pointer, finger, key, resize and close events into the engine's injected
// input, the path play scripts use. It knows no window system: each front-end (SDL, the
// browser) maps its own events to these calls. Pointer positions are in window units from the
// top-left corner, as windows report them; the engine's screen keeps its own size, shown whole
// in the window (a Letterbox), in pixels from the bottom-left.
class InputFeed {
public:
    explicit InputFeed(World& world) : world_(world) {}

    // The window's size in its own units (pixels, or CSS pixels in a browser).
    void resize(int windowWidth, int windowHeight);

    void mouseMove(float x, float y);
    // 0 left, 1 right, 2 middle. A mouse makes the second finger a phone would want: the right
    // button puts a finger down, which follows the pointer while the button is held and stays
    // down where it is let go; the next right press lifts it. While that finger is down, the
    // left button is a second finger.
    void mouseButton(int button, bool down, float x, float y);
    void wheel(float notches);                                  // away from the player is positive
    // A finger by the device's own id, at fractions of the window from the top-left.
    void finger(std::int64_t deviceFinger, TouchPhase phase, float fx, float fy);
    void key(const std::string& name, bool down);
    void close();  // the window was closed: the game quits as by its own quit

private:
    Vec2 toScreen(float x, float y) const;
    int fingerSlot(std::int64_t deviceFinger, bool take);
    void mouseFinger(std::int64_t which, TouchPhase phase, float x, float y);

    World& world_;
    int windowWidth_ = 1, windowHeight_ = 1;
    // The engine numbers fingers as a phone does, 0 for the first one down: a finger's number
    // is its index here, -1 where that number is free.
    std::vector<std::int64_t> fingers_;
    // The mouse's fingers among the device's (which number theirs from 0 up).
    static constexpr std::int64_t rightFinger = -2, leftFinger = -3;
    enum class RightFinger { Up, Following, Left };  // Left: let go of, it stays down
    RightFinger right_ = RightFinger::Up;
    float rightX_ = 0, rightY_ = 0;  // where it is, in window units
    bool leftFingerDown_ = false;
    bool leftIsMouse_ = false;  // the left button went down with no finger of the mouse: the mouse
};
