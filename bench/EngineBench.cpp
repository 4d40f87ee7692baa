// Engine figures: a frame of a busy scene, the peer engine's scene, a message by name, a scene load.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Scheduler.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {
// Times the engine on worlds built in code, plus one loaded from a scene file written to the temp
// directory. The components are small loads: updates, timers, coroutines, message receivers and
// ray casters. A frame benchmark registers its components, builds its scene and hands the world to
// measureFrames, which warms it up before timing steps. The replaced operator new feeds one
// process-wide counter, whose growth becomes the allocations-per-frame figure.
std::atomic<long> allocations{0};
}

// Sits outside the unnamed namespace because DrawBench.cpp links to it. The total is never reset,
// so callers subtract an earlier reading.
long allocationCount() { return allocations.load(); }

// The default array and nothrow forms of new end up here and are counted too; over-aligned new and
// direct malloc calls are not. Zero bytes are asked for as one, since malloc(0) may return null,
// which would be taken for exhaustion and throw. Relaxed order is enough because only the total
// matters.
void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Blocks come from malloc above, so both forms must give them back with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    void update() override { angle += world().deltaTime(); }
    static void bind(Binder<Spinner>& b) { b.field("angle", &Spinner::angle); }
};

// Two ways of recurring work: Tick books its own next call by its bound name, half a second on,
// while Loop is an endless coroutine that wakes once a frame. One start of either keeps it going.
class Ticker : public Component {
public:
    int ticks = 0;
    void Tick() { ++ticks; invoke("Tick", 0.5); }
    Routine Loop() {
        for (;;) {
            ++ticks;
            co_await nextFrame();
        }
    }
    static void bind(Binder<Ticker>& b) {
        b.method("Tick", &Ticker::Tick);
        b.routine("Loop", &Ticker::Loop);
    }
};

class Listener : public Component {
public:
    int heard = 0;
    void Hear(int v) { heard += v; }
    static void bind(Binder<Listener>& b) { b.method("Hear", &Listener::Hear); }
};

// Several benchmarks call this, and the library may run each of them more than once, so the
// registry has to accept a repeated name.
void registerBenchComponents() {
    registry().add<Spinner>("Spinner");
    registry().add<Ticker>("Ticker");
    registry().add<Listener>("Listener");
}

// Of the 2000 objects, 0 to 499 spin, 500 to 599 run the coroutine, 600 to 799 run the timer, and
// the other 1200 carry no component added here. The closing step runs the first frame before
// measuring starts.
void busyScene(World& world) {
    for (int i = 0; i < 2000; ++i) {
        Object* o = world.create("o" + std::to_string(i));
        if (i < 500) o->add<Spinner>();
        if (i >= 500 && i < 600) {
            auto* t = o->add<Ticker>();
            t->startRoutine(t->Loop());
        }
        if (i >= 600 && i < 800) o->add<Ticker>()->invoke("Tick", 0.5);
    }
    world.step();
}

// Steady-state frames after a warm-up (a second by default), with the heap allocations they make.
void measureFrames(benchmark::State& state, World& world, int warmUpFrames = 64) {
    for (int i = 0; i < warmUpFrames; ++i) world.step();
    // Read after the warm-up, so that what the first frames allocate stays out of the figure.
    long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        world.step();
        ++frames;
    }
    state.counters["allocs/frame"] = double(allocations.load() - before) / double(frames);
}

void BM_Frame(benchmark::State& state) {
    registerBenchComponents();
    World world;
    busyScene(world);
    measureFrames(state, world);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// 500 colliders in a grid before the camera, and a component casting the pointer ray each
// frame as the box controllers do.
class PointerRay : public Component {
public:
    int hits = 0;
    void update() override {
        Vec2 p = world().input().mousePosition();
        if (world().physics().raycast(Camera::main(world())->screenPointToRay({p.x, p.y, 0}))) ++hits;
    }
    static void bind(Binder<PointerRay>&) {}
};

void colliderScene(World& world) {
    registry().add<PointerRay>("PointerRay");
    Object* camera = world.create("Main Camera");
    camera->setTag("MainCamera");
    camera->transform().setPosition({0, 0, -30});
    camera->add<Camera>();
    camera->add<PointerRay>();
    for (int i = 0; i < 500; ++i) {
        Object* o = world.create("c" + std::to_string(i));
        // Spreads 25 columns over x -12 to 12, 20 rows over y -10 to 9, and seven depths. Number
        // 30 lands at column 5, row 1, depth 2, which is (-7, -9, 2).
        o->transform().setPosition({float(i % 25) - 12, float(i / 25) - 10, float(i % 7)});
        o->transform().setLocalScale({0.4f, 0.4f, 0.4f});
        o->add<BoxCollider>();
    }
    world.input().injectMouseMove({640, 360});
    world.step();
}

void BM_FrameWithCollidersAndTweens(benchmark::State& state) {
    registerBenchComponents();
    World world;
    colliderScene(world);
    for (int i = 0; i < 200; ++i) {
        Object* o = world.create("t" + std::to_string(i));
        // Looping keeps all 200 tweens at work however many frames the library chooses to run.
        world.tweens().rotateBy(*o, {{"z", 1.0f}, {"time", 10.0f}, {"looptype", "loop"}});
    }
    measureFrames(state, world);
}
BENCHMARK(BM_FrameWithCollidersAndTweens)->Unit(benchmark::kMicrosecond);

void BM_RayAgainst500Colliders(benchmark::State& state) {
    registerBenchComponents();
    World world;
    colliderScene(world);
    // Built once outside the loop, so only the cast is timed; it goes through the pixel
    // colliderScene puts the pointer on.
    Ray ray = Camera::main(world)->screenPointToRay({640, 360, 0});
    for (auto _ : state) benchmark::DoNotOptimize(world.physics().raycast(ray));
}
BENCHMARK(BM_RayAgainst500Colliders)->Unit(benchmark::kMicrosecond);

// The peer engine's synthetic scene, object for object: 2,000 nodes under one root on a
// 50-column grid, 500 static bodies each with a 0.1 box shape child, 500 per-frame hooks,
// one ray a frame from the camera to (-5, -4, 0), 200 tweens moving x to 5 over 1,000 s.
// Like the peer, 200 warm-up frames, then 2,000 measured; every frame's ray hits.
class PeerHook : public Component {
public:
    int ticks = 0;
    void update() override { ++ticks; }
    static void bind(Binder<PeerHook>&) {}
};

class PeerRay : public Component {
public:
    // Must be set before the first step, as update uses it unchecked.
    Object* camera = nullptr;
    long hits = 0;
    void update() override {
        if (world().physics().linecast(camera->transform().position(), {-5, -4, 0})) ++hits;
    }
    static void bind(Binder<PeerRay>&) {}
};

void BM_PeerScene(benchmark::State& state) {
    registry().add<PeerHook>("PeerHook");
    registry().add<PeerRay>("PeerRay");
    World world;
    Object* root = world.create("Main");
    auto* ray = root->add<PeerRay>();
    ray->camera = world.create("Camera", root);
    ray->camera->add<Camera>();
    ray->camera->transform().setLocalPosition({0, 1, 10});
    for (int i = 0; i < 2000; ++i) {
        Object* n = world.create("n" + std::to_string(i), root);
        if (i < 500) {
            auto* shape = world.create("shape", n)->add<BoxCollider>();
            shape->size = {0.1f, 0.1f, 0.1f};
        }
        if (i >= 500 && i < 1000) n->add<PeerHook>();
        // Node 0 gets (-5, -4, 0), the very end of the camera's ray, so its shape is there to be
        // hit. Node 1000 gets column 0, row 20 and depth 6, which is (-5, 0, 1.8). Shapes are
        // children, so they move along with their node.
        n->transform().setLocalPosition({float(i % 50) * 0.2f - 5, float(i / 50) * 0.2f - 4, float(i % 7) * 0.3f});
        if (i >= 1000 && i < 1200)
            world.tweens().moveTo(*n, {{"x", 5.0f}, {"time", 1000.0f}, {"easetype", "linear"}, {"islocal", true}});
    }
    // The peer measures after 200 frames of warm-up.
    measureFrames(state, world, 200);
    // Hits from the warm-up frames are included, so this can exceed the measured frame count.
    state.counters["hits"] = double(ray->hits);
}
BENCHMARK(BM_PeerScene)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Two of the four components bind "Hear"; Spinner and Ticker don't, so the dispatch also meets
// components without a handler.
void BM_Message(benchmark::State& state) {
    registerBenchComponents();
    World world;
    Object* o = world.create("target");
    o->add<Spinner>();
    o->add<Listener>();
    o->add<Ticker>();
    o->add<Listener>();
    for (auto _ : state) o->sendMessage("Hear", 1);
    benchmark::DoNotOptimize(o->get<Listener>()->heard);
}
BENCHMARK(BM_Message)->Unit(benchmark::kNanosecond);

void BM_SceneLoad(benchmark::State& state) {
    registerBenchComponents();
    auto dir = std::filesystem::temp_directory_path() / "boxwork-bench";
    std::filesystem::create_directories(dir / "scenes");
    {
        // The stream lives in its own block so that the file is flushed and closed before the
        // world reads it.
        std::ofstream f(dir / "scenes" / "Big.json");
        f << "{\"objects\": [";
        for (int i = 0; i < 2000; ++i)
            f << (i ? "," : "") << "{\"name\": \"o" << i << "\", \"position\": [" << i << ", 0, 1]"
              << ", \"components\": [{\"type\": \"Spinner\", \"angle\": " << i << "}]}";
        f << "]}";
    }
    WorldConfig config;
    config.dataDir = dir.string();
    World world(config);
    for (auto _ : state) {
        if (!world.openScene("Big")) state.SkipWithError("scene failed");
    }
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
