#include <gtest/gtest.h>

#include <vector>

#include "engine/World.h"
#include "frontend/FrameClock.h"

namespace {

// Clock times in frames of 1/64 s, the world's frame length.
TEST(FrameClockTest, StepsTheFramesDueAtMostAFewPerRedrawAndLetsAStallGo) {
    World world;
    FrameClock clock(world, 4);
    const double frame = world.config().fixedDelta;
    struct Redraw {
        double at;  // frames on the clock
        int stepped;
    };
    const Redraw redraws[] = {
        {100, 1},     // the first redraw steps the first frame
        {100.5, 0},   // not yet due
        {101, 1},     // exactly due
        {103.5, 2},   // two more came due
        {200, 4},     // a long stall: four frames, the rest let go
        {200.5, 0},   // and on from there, not catching up the stall
        {201, 1},
    };
    long frames = 0;
    for (const Redraw& r : redraws) {
        SCOPED_TRACE(r.at);
        EXPECT_EQ(clock.advanceTo(r.at * frame), r.stepped);
        frames += r.stepped;
        EXPECT_EQ(world.frameCount(), frames);
    }
}

// A redraw that steps three frames tells each one's own due time, so that an event of a time
// between two of them can reach the later one rather than the first of the redraw.
TEST(FrameClockTest, TellsEachStepTheTimeItIsDueAt) {
    World world;
    FrameClock clock(world, 4);
    const double frame = world.config().fixedDelta;
    std::vector<double> due;
    clock.setBeforeStep([&](double seconds) { due.push_back(seconds / frame); });
    clock.advanceTo(10 * frame);
    clock.advanceTo(12.5 * frame);
    ASSERT_EQ(due.size(), 3u);
    EXPECT_NEAR(due[0], 10, 1e-9);
    EXPECT_NEAR(due[1], 11, 1e-9);
    EXPECT_NEAR(due[2], 12, 1e-9);
}

}  // namespace
