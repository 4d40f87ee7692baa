#include "frontend/FrameClock.h"

#include "engine/Application.h"
#include "engine/World.h"

int FrameClock::advanceTo(double seconds) {
    if (!started_) {
        started_ = true;
        nextFrame_ = seconds;
    }
    int stepped = 0;
    while (seconds >= nextFrame_ && stepped < maxFrames_ && !world_.app().quitRequested() && !world_.sceneError()) {
        if (beforeStep_) beforeStep_(nextFrame_);
        world_.step();
        nextFrame_ += world_.config().fixedDelta;
        ++stepped;
    }
    // Too far behind: the rest is let go, and the clock goes on from now.
    if (seconds >= nextFrame_) nextFrame_ = seconds + world_.config().fixedDelta;
    return stepped;
}
