// One brush print (radius 16 texels) with its progress update, against counting the same mask again
// from scratch: the running count is what lets a surface measure itself every frame it changes.
#include <benchmark/benchmark.h>

#include <cmath>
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

/// One drag frame of a painting tool: a Restore-mode surface that started fully erased, the brush
/// joined from the last frame's point to this one's (a person's pace: about 0.23 units, 18 texels
/// at 1024 texels over a 10-unit picture), and the progress read.
void BM_PaintStrokeStep(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    eng::ScratchMask mask = makeMask(size);
    mask.fillInstantly();
    mask.mode = eng::ScratchMode::Restore;
    const eng::BrushShape print = eng::BrushShape::disc(32);
    const auto positions = printPositions(size);
    std::size_t i = 0;
    eng::Vec2 from = positions[0];
    for (auto _ : state) {
        const eng::Vec2 target = positions[(i / 64) % positions.size()];
        eng::Vec2 step = target - from;
        const float length = std::sqrt(step.x * step.x + step.y * step.y);
        const eng::Vec2 to = length > 18 ? from + step * (18 / length) : target;
        benchmark::DoNotOptimize(mask.stroke(print, from, to));
        benchmark::DoNotOptimize(mask.erasedFraction());
        from = to;
        // Once painted whole, the surface is erased again off the clock, as the next level's would be.
        if (mask.erasedFraction() < 0.05f) {
            state.PauseTiming();
            mask.fillInstantly();
            state.ResumeTiming();
        }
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
BENCHMARK(BM_PaintStrokeStep)->Arg(1024);
BENCHMARK(BM_FullRecount)->Arg(256)->Arg(1024);
BENCHMARK_MAIN();
