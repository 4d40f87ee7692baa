#pragma once

// How many device pixels the drawing buffer gives each window (CSS) pixel: the device's own
// ratio, at most 2, and a quarter lower each time the frames of half a second come slower than
// the rate aimed at, down to 1. Pixels are what software and phone GPUs spend their frames on.
// A gap of more than a tenth of a second (a scene loading, a hidden page) is no frame that
// fewer pixels would speed up, so it does not count.
class FrameBudget {
public:
    explicit FrameBudget(double framesPerSecond = 55) : aim_(framesPerSecond) {}

    // A frame was shown at `ms` on a device of that pixel ratio.
    void shown(double ms, double deviceRatio);
    double ratio(double deviceRatio) const;

    static constexpr double maxRatio = 2, minRatio = 1, step = 0.25;

private:
    double aim_;
    double cap_ = maxRatio;
    double last_ = -1;        // when the last frame was shown; -1 before the first
    double windowMs_ = 0;     // the frames counted since the last look
    int windowFrames_ = 0;
    bool settling_ = false;   // the first window after a change pays for the change itself
};
