#pragma once
#include <functional>

class World;

// Steps a world in real time with its fixed frame length: the frames the clock has made due,
// at most a few per redraw, so that a stall (a slow load, a dragged window) is let go rather
// than run through all at once afterwards.
class FrameClock {
public:
    explicit FrameClock(World& world, int maxFramesPerRedraw = 4) : world_(world), maxFrames_(maxFramesPerRedraw) {}
    int advanceTo(double seconds);  // steps the frames due by this clock time; how many it stepped
    // Told before each step the clock time that step is due at: a front-end whose events carry
    // their own times hands each one to the step of its time, not all to the first of a redraw.
    void setBeforeStep(std::function<void(double dueSeconds)> beforeStep) { beforeStep_ = std::move(beforeStep); }

private:
    World& world_;
    int maxFrames_;
    bool started_ = false;
    double nextFrame_ = 0;  // clock time at which the next frame is due
    std::function<void(double)> beforeStep_;
};
