// One frame of 2,000 active components, each with a running routine: the engine's fixed cost per
// frame. Target: at most 100 us and no heap allocation per frame in steady state.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/core/world.h"

namespace {

struct Worker : eng::Component {
    float phase = 0;
    void Update() override { phase += eng::Time::deltaTime(); }
    eng::Routine pulse() {
        for (;;) {
            co_await eng::seconds(0.25f);
            phase = 0;
        }
    }
    void Start() override { StartRoutine(pulse()); }
};

void BM_Frame2000Components(benchmark::State& state) {
    eng::World world;
    for (int i = 0; i < 2000; ++i) world.CreateObject("W")->AddComponent<Worker>();
    for (int i = 0; i < 120; ++i) world.step(1.0f / 60.0f);  // warm up: every routine started
    bench::AllocCounter allocs;
    std::size_t frames = 0;
    for (auto _ : state) {
        world.step(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs.count()) / static_cast<double>(frames);
    state.counters["routines"] = static_cast<double>(world.routines().liveCount());
}
BENCHMARK(BM_Frame2000Components)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
