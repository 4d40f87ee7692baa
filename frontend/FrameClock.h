#pragma once

class World;

// Steps a world in real time with its fixed frame length: the frames the clock has made due,
// at most a few per redraw, so that a stall (a slow load, a dragged window) is let go rather
// than run through all at once afterwards.
class FrameClock {
public:
    explicit FrameClock(World& world, int maxFramesPerRedraw = 4) : world_(world), maxFrames_(maxFramesPerRedraw) {}
    int advanceTo(double seconds);  // steps the frames due by this clock time; how many it stepped

private:
    World& world_;
    int maxFrames_;
    bool started_ = false;
    double nextFrame_ = 0;  // clock time at which the next frame is due
};
