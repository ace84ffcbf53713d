// One brush print (radius 16 texels) with its progress update, against counting the same mask again
// from scratch: the running count is what lets a surface measure itself every frame it changes.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/scratch/brush_shape.h"
#include "engine/scratch/scratch_mask.h"

namespace {

eng::ScratchMask makeMask(int size) {
    auto image = std::make_shared<eng::Image>(size, size, 0xFF8040C0u);
    eng::ScratchMask mask;
    mask.init(std::make_shared<eng::Sprite>(image));
    return mask;
}

std::vector<eng::Vec2> printPositions(int size) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> at(0.0f, static_cast<float>(size));
    std::vector<eng::Vec2> out(256);
    for (auto& p : out) p = {at(rng), at(rng)};
    return out;
}

void BM_StampAndProgress(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    eng::ScratchMask mask = makeMask(size);
    const eng::BrushShape print = eng::BrushShape::disc(32);
    const auto positions = printPositions(size);
    std::size_t i = 0;
    for (auto _ : state) {
        // Each pass over the positions alternates erasing and restoring, so every print changes texels.
        mask.mode = (i / positions.size()) % 2 == 0 ? eng::ScratchMode::Erase : eng::ScratchMode::Restore;
        benchmark::DoNotOptimize(mask.stamp(print, positions[i % positions.size()]));
        benchmark::DoNotOptimize(mask.erasedFraction());
        ++i;
    }
}

void BM_FullRecount(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    eng::ScratchMask mask = makeMask(size);
    const eng::BrushShape print = eng::BrushShape::disc(32);
    for (auto p : printPositions(size)) mask.stamp(print, p);
    for (auto _ : state) benchmark::DoNotOptimize(mask.recountErasedFraction());
}

}  // namespace

BENCHMARK(BM_StampAndProgress)->Arg(256)->Arg(1024);
BENCHMARK(BM_FullRecount)->Arg(256)->Arg(1024);
BENCHMARK_MAIN();
