// The shipped Sorting levels played by the autoplay player from the menu, headless. Target: the frame
// cost of the game (update, routines, tweens, physics; the picture is not drawn) in the busiest
// Sorting level at most 2 % of a 60 Hz frame (0.33 ms). Only the frames of the level itself are
// timed, not the menu's; each level is its own run, so the busiest shows by name.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "autoplay/sorting_autoplay.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "frame_stats.h"
#include "game/data/game_data.h"
#include "game/shell/ad_constants.h"
#include "game/sorting/sorting_level_handler.h"

namespace {

using bench_support::Played;

Played play(int level) {
    return bench_support::playFresh(
        [level](eng::World& world, std::function<void()> frame, std::FILE* out) {
            return glowcare::autoplay::runSorting(world, {level}, std::move(frame), true, out);
        },
        [](eng::World& world) { return world.FindObjectOfType<glowcare::SortingLevelHandler>() != nullptr; });
}

void BM_SortingFrameDuringAutoplay(benchmark::State& state) {
    eng::Log::setConsoleEnabled(false);
    Played played;
    for (auto _ : state) {
        played = play(static_cast<int>(state.range(0)));
        double total = 0;
        for (double s : played.frameSeconds) total += s;
        state.SetIterationTime(played.frameSeconds.empty() ? 0
                                                           : total / static_cast<double>(played.frameSeconds.size()));
    }
    bench_support::reportFrames(state, played.frameSeconds, played.won);
}
BENCHMARK(BM_SortingFrameDuringAutoplay)
    ->DenseRange(0, 5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
