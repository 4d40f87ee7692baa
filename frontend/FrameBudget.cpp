/*
 * Sums frame gaps into windows of half a second, lowers the ratio's cap after a slow one, and lets
 * the next window pass unjudged.
 */
#include "frontend/FrameBudget.h"

#include <algorithm>

void FrameBudget::shown(double ms, double deviceRatio) {
    const double gap = ms - last_;
    const bool first = last_ < 0;
    last_ = ms;
    if (first || gap <= 0 || gap > 100) return;
    windowMs_ += gap;
    ++windowFrames_;
    if (windowMs_ < 500) return;
    const bool slow = windowFrames_ * 1000.0 / windowMs_ < aim_;
    windowMs_ = 0;
    windowFrames_ = 0;
    if (settling_) {
        settling_ = false;
        return;
    }
    // Steps from the ratio in use, not the cap: a 1.5 device under a cap of 2 goes to 1.25.
    const double now = ratio(deviceRatio);
    if (!slow || now <= minRatio) return;
    cap_ = std::max(minRatio, now - step);
    settling_ = true;
}

double FrameBudget::ratio(double deviceRatio) const { return std::min(deviceRatio, cap_); }
