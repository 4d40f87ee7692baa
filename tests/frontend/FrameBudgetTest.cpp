/*
 * Runs a FrameBudget on made-up frame times and checks the ratio it ends with. The helper reports
 * frames through shown() and then asks ratio(), so no real clock is read. The table starts fresh
 * budgets, while the last test keeps one budget through a slow run and then a fast one.
 */
#include <gtest/gtest.h>

#include "frontend/FrameBudget.h"

namespace {

// Frames shown every `intervalMs` for `seconds`, with a stall of `stallMs` once a second.
double ratioAfter(FrameBudget& budget, double deviceRatio, double intervalMs, double seconds, double stallMs = 0) {
    double t = 1000;
    for (double end = t + seconds * 1000; t < end; t += intervalMs) {
        budget.shown(t, deviceRatio);
        // At 60 frames a second the stall follows the frame that lands in the first 16 ms of a
        // second: t = 1000 jumps to 1400, and the next frame is shown at about 1416.7.
        if (stallMs > 0 && int(t) % 1000 < int(intervalMs)) t += stallMs;
    }
    return budget.ratio(deviceRatio);
}

TEST(FrameBudgetTest, CapsTheDeviceRatioAtTwoAndLowersItOnlyWhileFramesComeSlow) {
    struct Case {
        const char* what;
        double deviceRatio, intervalMs, seconds, stallMs, expected;
    };
    const Case cases[] = {
        {"a fast phone keeps 2 of its 2.625", 2.625, 1000.0 / 60, 10, 0, 2},
        {"a fast screen of ratio 1.5 keeps it", 1.5, 1000.0 / 60, 10, 0, 1.5},
        {"40 frames a second: one step within a second", 2.625, 25, 1.1, 0, 1.75},
        {"and, staying slow, down to 1", 2.625, 25, 10, 0, 1},
        {"a ratio of 1 goes no lower", 1, 25, 10, 0, 1},
        {"below 1, the device's own", 0.75, 25, 10, 0, 0.75},
        {"stalls of a scene load are not slow frames", 2.625, 1000.0 / 60, 10, 400, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new budget for each case, since a lowered ratio would carry over.
        FrameBudget budget(55);
        EXPECT_DOUBLE_EQ(ratioAfter(budget, c.deviceRatio, c.intervalMs, c.seconds, c.stallMs), c.expected);
    }
}

TEST(FrameBudgetTest, ARatioLoweredStaysLowWhenFramesComeFastAgain) {
    FrameBudget budget(55);
    ratioAfter(budget, 2.625, 25, 1.1);
    EXPECT_DOUBLE_EQ(ratioAfter(budget, 2.625, 1000.0 / 60, 10), 1.75);
}

}  // namespace
