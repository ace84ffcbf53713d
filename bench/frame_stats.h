#pragma once
// A fresh game played by the autoplay with its frames timed, and the counters of those frames; shared
// by the benchmarks that play levels.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/world.h"
#include "game/data/game_data.h"
#include "game/shell/ad_constants.h"

namespace bench_support {

constexpr float kFrameSeconds = 1.0f / 60.0f;

struct Played {
    bool won = false;
    std::vector<double> frameSeconds;
};

/// An autoplay run: given the world, the frame to call and where its lines go, its exit code.
using AutoplayRun = std::function<int(eng::World&, std::function<void()> frame, std::FILE* out)>;

/// Boots the game in a fresh data directory and runs `run`, timing every game frame for which
/// `timed` (when given) holds.
inline Played playFresh(const AutoplayRun& run, const std::function<bool(eng::World&)>& timed = {}) {
    glowcare::GameData::SetInstance(nullptr);
    glowcare::AdConstants::ResetToDefaults();
    glowcare::AppOptions options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / ("glowcare-bench-" + std::to_string(::getpid()));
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
        const int code = run(
            world,
            [&] {
                const bool measured = !timed || timed(world);
                auto start = std::chrono::steady_clock::now();
                world.step(kFrameSeconds);
                if (measured)
                    played.frameSeconds.push_back(
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            },
            quiet ? quiet : stderr);
        if (quiet) std::fclose(quiet);
        played.won = code == 0;
    }
    std::filesystem::remove_all(options.dataDir);
    return played;
}

/// Sets the iteration time to the mean frame and reports mean, p95, max and the share of a 60 Hz frame.
inline void reportFrames(benchmark::State& state, std::vector<double> frameSeconds, bool won) {
    std::sort(frameSeconds.begin(), frameSeconds.end());
    double total = 0;
    for (double s : frameSeconds) total += s;
    const double mean = frameSeconds.empty() ? 0 : total / static_cast<double>(frameSeconds.size());
    const double p95 = frameSeconds.empty() ? 0 : frameSeconds[frameSeconds.size() * 95 / 100];
    state.counters["frames"] = static_cast<double>(frameSeconds.size());
    state.counters["mean_ms"] = mean * 1e3;
    state.counters["p95_ms"] = p95 * 1e3;
    state.counters["max_ms"] = frameSeconds.empty() ? 0 : frameSeconds.back() * 1e3;  // the frame that builds the level
    state.counters["share_of_60Hz_frame_pct"] = mean / kFrameSeconds * 100;
    state.counters["won"] = won ? 1 : 0;
}

}  // namespace bench_support
