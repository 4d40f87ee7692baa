// Drawing figures: one frame of "baseScene" with box N at 1280x720 on the GL at hand (Mesa's
// software GL in CI), up to a finished frame.
#include <benchmark/benchmark.h>

#include <string>

#include "app/game/GameComponents.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "desktop/GlContext.h"
#include "render/DrawReports.h"
#include "render/Framebuffer.h"
#include "render/Gl.h"
#include "render/Renderer.h"

long allocationCount();  // EngineBench.cpp counts them

namespace {
void DrawBox(benchmark::State& state) {
    std::string error;
    auto context = GlContext::create(error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    registerGameComponents();
    WorldConfig config;
    config.dataDir = std::string(BOXWORK_SOURCE_DIR) + "/data";
    World world(config);
    world.store().setInt("CurrentBox", int(state.range(0)));
    if (!world.openScene("baseScene")) {
        state.SkipWithError("baseScene does not open");
        return;
    }
    world.advance(6);  // the loading screen gone, the box in view
    {
        Framebuffer target;
        target.bind(1280, 720);
        DrawReports reports(stderr);
        Renderer renderer(config.dataDir, reports);
        for (int i = 0; i < 3; ++i) renderer.draw(world, 1280, 720);  // warm: glyphs, pictures, buffers
        glFinish();
        long before = allocationCount();
        long frames = 0;
        for (auto _ : state) {
            renderer.draw(world, 1280, 720);
            glFinish();
            ++frames;
        }
        state.counters["allocs/frame"] = frames ? double(allocationCount() - before) / frames : 0;
    }
}
BENCHMARK(DrawBox)->DenseRange(0, 13)->Unit(benchmark::kMillisecond);
}  // namespace
