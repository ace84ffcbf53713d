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
#include "game/data/game_data.h"
#include "game/shell/ad_constants.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

/// The process's peak resident memory (VmHWM) in MB.
double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

struct Played {
    bool won = false;
    std::vector<double> frameSeconds;
};

/// Boots the game in a fresh data directory and plays `levels`, timing every game frame.
Played play(const std::vector<int>& levels) {
    glowcare::GameData::SetInstance(nullptr);
    glowcare::AdConstants::ResetToDefaults();
    glowcare::AppOptions options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / ("glowcare-level-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(options.dataDir);
    Played played;
    {
        glowcare::App app(options);
        std::string error;
        if (!app.boot(&error)) {
            std::fprintf(stderr, "boot failed: %s\n", error.c_str());
            return played;
        }
        eng::World& world = app.world();
        std::FILE* quiet = std::fopen("/dev/null", "w");
        int code = glowcare::autoplay::run(
            world, levels,
            [&] {
                auto start = std::chrono::steady_clock::now();
                world.step(kFrameSeconds);
                played.frameSeconds.push_back(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            },
            {}, quiet ? quiet : stderr);
        if (quiet) std::fclose(quiet);
        played.won = code == 0;
    }
    std::filesystem::remove_all(options.dataDir);
    return played;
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
    std::vector<double> sorted = played.frameSeconds;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double s : sorted) total += s;
    const double mean = sorted.empty() ? 0 : total / static_cast<double>(sorted.size());
    const double p95 = sorted.empty() ? 0 : sorted[sorted.size() * 95 / 100];
    state.counters["frames"] = static_cast<double>(sorted.size());
    state.counters["mean_ms"] = mean * 1e3;
    state.counters["p95_ms"] = p95 * 1e3;
    state.counters["max_ms"] = sorted.empty() ? 0 : sorted.back() * 1e3;  // the frame that builds the level
    state.counters["share_of_60Hz_frame_pct"] = mean / kFrameSeconds * 100;
    state.counters["won"] = played.won ? 1 : 0;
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
