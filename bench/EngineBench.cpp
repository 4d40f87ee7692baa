// Engine figures: a frame of a busy scene, a message by name, a scene load.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "engine/Scheduler.h"
#include "engine/World.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    void update() override { angle += world().deltaTime(); }
    static void bind(Binder<Spinner>& b) { b.field("angle", &Spinner::angle); }
};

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

void registerBenchComponents() {
    registry().add<Spinner>("Spinner");
    registry().add<Ticker>("Ticker");
    registry().add<Listener>("Listener");
}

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

void BM_Frame(benchmark::State& state) {
    registerBenchComponents();
    World world;
    busyScene(world);
    for (int i = 0; i < 64; ++i) world.step();
    long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        world.step();
        ++frames;
    }
    state.counters["allocs/frame"] = double(allocations.load() - before) / double(frames);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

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
