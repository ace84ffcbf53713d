// The shipped Skincare levels played by the autoplay player, headless. Targets: the frame cost of
// the game (update, routines, tweens, physics, scratch surfaces; the picture is not drawn) in the
// busiest level at most 2 % of a 60 Hz frame (0.33 ms), and the peak resident memory of a headless
// autoplay of every built level at most 120 MB. Each level is its own run, so the busiest shows by name;
// the autoplay's own looking and planning is outside the measured frames.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "autoplay/autoplay.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "frame_stats.h"
#include "game/data/game_data.h"
#include "game/shell/ad_constants.h"

namespace {

using bench_support::kFrameSeconds;

/// The process's peak resident memory (VmHWM) in MB.
double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

using bench_support::Played;

Played play(const std::vector<int>& levels) {
    return bench_support::playFresh([&](eng::World& world, std::function<void()> frame, std::FILE* out) {
        return glowcare::autoplay::run(world, levels, std::move(frame), {}, out);
    });
}

/// Every level slot with a level of its own: the six first ones and those of the painting tools.
const std::vector<int> kBuiltLevels = {0, 1, 2, 3, 4, 5, 10, 17, 20, 24, 25};

void BM_AutoplayBuiltLevelsPeakMemory(benchmark::State& state) {
    eng::Log::setConsoleEnabled(false);
    bool won = false;
    for (auto _ : state) won = play(kBuiltLevels).won;
    state.counters["peak_resident_MB"] = peakResidentMb();
    state.counters["won_all"] = won ? 1 : 0;
}
// First, so the peak is this run's and not a later one's.
BENCHMARK(BM_AutoplayBuiltLevelsPeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

void BM_LevelFrameDuringAutoplay(benchmark::State& state) {
    eng::Log::setConsoleEnabled(false);
    const int level = static_cast<int>(state.range(0));
    Played played;
    for (auto _ : state) {
        played = play({level});
        double total = 0;
        for (double s : played.frameSeconds) total += s;
        state.SetIterationTime(played.frameSeconds.empty() ? 0
                                                           : total / static_cast<double>(played.frameSeconds.size()));
    }
    bench_support::reportFrames(state, played.frameSeconds, played.won);
}
BENCHMARK(BM_LevelFrameDuringAutoplay)
    ->DenseRange(0, 5)
    ->Arg(10)
    ->Arg(17)
    ->Arg(20)
    ->Arg(24)
    ->Arg(25)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
