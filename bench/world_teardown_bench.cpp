// Tearing down a world of objects whose components run routines, at 1k, 4k and 16k objects: the
// world's destructor (quitting, or a test's world going away), a scene switch, and a frame that
// destroys every root through Destroy. Target: 16k objects in at most 10 ms, growing linearly.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace {

struct Pulse : eng::Component {
    int beats = 0;
    eng::Routine beat() {
        for (;;) {
            co_await eng::seconds(0.25f);
            ++beats;
        }
    }
    void Start() override {
        StartRoutine(beat());
        StartRoutine(beat());
    }
};

/// `count` objects in small trees (a root with seven children), each with a routine-running component.
void build(eng::World& world, int count) {
    for (int i = 0; i < count; i += 8) {
        auto* root = world.CreateObject("Root");
        root->AddComponent<Pulse>();
        for (int c = 1; c < 8 && i + c < count; ++c)
            world.CreateObject("Child", root->transform())->AddComponent<Pulse>();
    }
    world.step(1.0f / 60.0f);  // every component started, every routine running
}

/// Times `teardown` of a freshly built world of state.range(0) objects; whatever it leaves is
/// freed outside the timing.
template <class Teardown>
void measure(benchmark::State& state, Teardown teardown) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<eng::World>();
        build(*world, count);
        state.ResumeTiming();
        teardown(world);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

void BM_WorldDestructor(benchmark::State& state) {
    measure(state, [](std::unique_ptr<eng::World>& world) { world.reset(); });
}
BENCHMARK(BM_WorldDestructor)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SceneSwitch(benchmark::State& state) {
    measure(state,
            [](std::unique_ptr<eng::World>& world) { world->switchScene(std::make_unique<eng::Scene>("Next", 1)); });
}
BENCHMARK(BM_SceneSwitch)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DestroyEveryRoot(benchmark::State& state) {
    measure(state, [](std::unique_ptr<eng::World>& world) {
        for (const auto& root : world->activeScene().roots()) world->Destroy(root.get());
        world->step(1.0f / 60.0f);
    });
}
BENCHMARK(BM_DestroyEveryRoot)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
