#include <gtest/gtest.h>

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

}  // namespace
