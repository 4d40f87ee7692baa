/*
 * Passes window events to the world's input, with positions turned into engine screen pixels.
 * Mouse events go on as the mouse or, while the right button's finger is in play, as touches that
 * share the path and numbering of real fingers. The state kept between calls decides which, so
 * each press must be followed by its release.
 */
#include "frontend/InputFeed.h"

#include "engine/Application.h"
#include "engine/World.h"
#include "render/Letterbox.h"

void InputFeed::resize(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return;  // minimised
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
}

Vec2 InputFeed::toScreen(float x, float y) const {
    const WorldConfig& screen = world_.config();
    // The height is flipped first: in a window 720 high, y 20 from the top is 700 from the bottom.
    return Letterbox::fit(screen.screenWidth, screen.screenHeight, windowWidth_, windowHeight_)
        .toScreen(x, float(windowHeight_) - y);
}

void InputFeed::mouseMove(float x, float y) {
    if (leftFingerDown_) {
        mouseFinger(leftFinger, TouchPhase::Moved, x, y);
    } else if (right_ == RightFinger::Following) {
        rightX_ = x;
        rightY_ = y;
        mouseFinger(rightFinger, TouchPhase::Moved, x, y);
    } else {
        world_.input().injectMouseMove(toScreen(x, y));
    }
}

void InputFeed::mouseButton(int button, bool down, float x, float y) {
    if (button == 1) {
        if (leftIsMouse_) return;  // the left button is working as the mouse
        if (down && right_ == RightFinger::Up) {
            right_ = RightFinger::Following;
            rightX_ = x;
            rightY_ = y;
            mouseFinger(rightFinger, TouchPhase::Began, x, y);
        } else if (down) {
            right_ = RightFinger::Up;
            mouseFinger(rightFinger, TouchPhase::Ended, rightX_, rightY_);
        } else if (right_ == RightFinger::Following) {
            right_ = RightFinger::Left;
        }
        return;
    }
    // The second test lets a left finger be lifted properly even when the right one has gone
    // first.
    if (button == 0 && !leftIsMouse_ && (right_ != RightFinger::Up || leftFingerDown_)) {
        if (down == leftFingerDown_) return;
        leftFingerDown_ = down;
        // The pointer now drives the left finger, so the right one stays where it was last moved.
        if (right_ == RightFinger::Following) right_ = RightFinger::Left;
        mouseFinger(leftFinger, down ? TouchPhase::Began : TouchPhase::Ended, x, y);
        return;
    }
    if (button == 0) leftIsMouse_ = down;
    world_.input().injectMouseMove(toScreen(x, y));
    world_.input().injectMouseButton(button, down);
}

void InputFeed::mouseFinger(std::int64_t which, TouchPhase phase, float x, float y) {
    finger(which, phase, x / float(windowWidth_), y / float(windowHeight_));
}

// A notch of the wheel is a tenth on the engine's scroll axis.
void InputFeed::wheel(float notches) { world_.input().injectWheel(notches * 0.1f); }

// Devices 7 and 9 take numbers 0 and 1; when 7 lifts, the next finger gets 0 and 9 keeps 1.
// Without take, an unknown finger gives -1.
int InputFeed::fingerSlot(std::int64_t deviceFinger, bool take) {
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == deviceFinger) return int(i);
    if (!take) return -1;
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == -1) {
            fingers_[i] = deviceFinger;
            return int(i);
        }
    fingers_.push_back(deviceFinger);
    return int(fingers_.size()) - 1;
}

void InputFeed::finger(std::int64_t deviceFinger, TouchPhase phase, float fx, float fy) {
    int slot = fingerSlot(deviceFinger, phase == TouchPhase::Began);
    if (slot < 0) return;  // a finger that went down before the window saw it
    world_.input().injectTouch(slot, phase, toScreen(fx * float(windowWidth_), fy * float(windowHeight_)));
    // Freed only after the end is injected under its number.
    if (phase == TouchPhase::Ended) fingers_[slot] = -1;
}

void InputFeed::key(const std::string& name, bool down) { world_.input().injectKey(name, down); }

void InputFeed::close() {
    if (!world_.app().quitRequested()) world_.app().quit();
}
