// Running tweens: the cost of one frame and the heap allocations it makes. Allocations are counted by
// replacing the global operator new in this executable.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

namespace {
std::atomic<long long> allocations{0};

void* counted(std::size_t size, std::size_t alignment = 0) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) size = 1;
    return alignment ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                     : std::malloc(size);
}
}  // namespace

// These replacements pair malloc with free themselves; GCC's check assumes the library's new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t a) {
    if (void* p = counted(size, static_cast<std::size_t>(a))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t a) {
    if (void* p = counted(size, static_cast<std::size_t>(a))) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace eng;
using tween::Coordinate;
using tween::Space;

constexpr float kFrame = 1.0f / 60.0f;

/// A world with only the tween system: what a frame costs is the tweens' own work.
struct TweenWorld {
    World world;
    std::vector<Transform*> objects;
    explicit TweenWorld(int count) {
        world.addSystem<TweenSystem>(world);
        for (int i = 0; i < count; ++i) objects.push_back(world.CreateObject("Mover")->transform());
    }
};

void reportAllocations(benchmark::State& state, long long before) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_MoveTweensFrame(benchmark::State& state) {
    TweenWorld w(static_cast<int>(state.range(0)));
    // Long enough to keep running through every iteration.
    for (std::size_t i = 0; i < w.objects.size(); ++i)
        tween::move(w.objects[i], {static_cast<float>(i % 17), static_cast<float>(i % 29), 0}, 1e5f);
    w.world.step(kFrame);
    w.world.step(kFrame);
    const long long before = allocations.load();
    for (auto _ : state) w.world.step(kFrame);
    reportAllocations(state, before);
}
BENCHMARK(BM_MoveTweensFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Hops with update and completion callbacks, inside sequences that loop.
void BM_JumpSequencesFrame(benchmark::State& state) {
    TweenWorld w(static_cast<int>(state.range(0)));
    long long updates = 0;
    for (Transform* t : w.objects) {
        auto seq = tween::sequence();
        seq.append(tween::localJump(t, {1, 0, 0}, 1.0f, 2, 0.5f).onUpdate([&updates] { ++updates; }))
            .append(tween::localMove(t, {0, 0, 0}, 0.5f).ease(Ease::OutBack))
            .appendCallback([&updates] { ++updates; })
            .loops(-1);
    }
    w.world.step(kFrame);
    w.world.step(kFrame);
    const long long before = allocations.load();
    for (auto _ : state) w.world.step(kFrame);
    reportAllocations(state, before);
    benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_JumpSequencesFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Short tweens finishing and new ones made every frame, as a drag tool's per-frame fade does: the
// pool and the target index are reused, so this settles at no allocation either.
void BM_TweenChurnFrame(benchmark::State& state) {
    TweenWorld w(static_cast<int>(state.range(0)));
    int done = 0;
    auto frame = [&] {
        for (Transform* t : w.objects)
            tween::move(t, Coordinate::X, 1.0f, 0.01f, Space::Local).onComplete([&done] { ++done; });
        w.world.step(kFrame);
    };
    for (int i = 0; i < 3; ++i) frame();
    const long long before = allocations.load();
    for (auto _ : state) frame();
    reportAllocations(state, before);
    benchmark::DoNotOptimize(done);
}
BENCHMARK(BM_TweenChurnFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
