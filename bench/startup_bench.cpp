// Start-up of the whole game, headless. Targets: from the start of the application to the first
// drawn frame of "Splash" at most 150 ms (boot: every system, the SDK and its simulated services,
// the first scene with its clip table, the switch to "Splash" and one drawn frame), and loading a
// scene's data (reading the scene file, building its objects, decoding its pictures, waking them)
// at most 30 ms. The 5 s loading bar is designed time and not measured here.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/data/resources.h"
#include "engine/data/scene_loader.h"
#include "engine/engine_setup.h"
#include "engine/render/render_system.h"
#include "game/data/game_data.h"
#include "game/game_setup.h"
#include "game/shell/ad_constants.h"
#include "monetization/sdk_setup.h"

namespace {

std::filesystem::path freshDataDir(int run) {
    auto dir = std::filesystem::temp_directory_path() /
               ("glowcare-startup-bench-" + std::to_string(::getpid()) + "-" + std::to_string(run));
    std::filesystem::remove_all(dir);
    return dir;
}

void forgetProcessState() {
    glowcare::GameData::SetInstance(nullptr);
    glowcare::AdConstants::ResetToDefaults();
}

void BM_StartToFirstSplashFrame(benchmark::State& state) {
    eng::Log::setConsoleEnabled(false);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        forgetProcessState();
        glowcare::AppOptions options;
        options.headless = true;
        options.dataDir = freshDataDir(run++);
        state.ResumeTiming();

        auto app = std::make_unique<glowcare::App>(options);
        std::string error;
        if (!app->boot(&error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        while (app->world().activeScene().name() != "Splash") app->frame();
        app->world().require<eng::RenderSystem>().render(app->world());

        state.PauseTiming();
        app.reset();
        std::filesystem::remove_all(options.dataDir);
        state.ResumeTiming();
    }
    eng::Log::setConsoleEnabled(true);
}
BENCHMARK(BM_StartToFirstSplashFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

/// Builds and wakes one scene in a world whose asset cache starts empty (`cold`) or already holds
/// the scene's pictures and sounds.
void loadScene(benchmark::State& state, const char* scene, bool cold) {
    eng::Log::setConsoleEnabled(false);
    std::unique_ptr<eng::World> world;
    auto prepare = [&] {
        forgetProcessState();
        world.reset();
        world = std::make_unique<eng::World>();
        eng::installEngineSystems(*world, {});
        ov::registerSdkTypes(world->require<eng::TypeRegistry>());
        glowcare::registerGameTypes(world->require<eng::TypeRegistry>());
    };
    prepare();
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
        }
        eng::SceneLoader loader(*world, world->require<eng::Resources>(), world->require<eng::TypeRegistry>());
        std::string error;
        auto built = loader.buildScene(scene, -1, &error);
        if (!built) {
            state.SkipWithError(error.c_str());
            break;
        }
        world->switchScene(std::move(built));
    }
    world.reset();
    eng::Log::setConsoleEnabled(true);
}

void BM_LoadSceneCold(benchmark::State& state, const char* scene) { loadScene(state, scene, true); }
void BM_LoadSceneWarm(benchmark::State& state, const char* scene) { loadScene(state, scene, false); }
BENCHMARK_CAPTURE(BM_LoadSceneCold, Splash, "Splash")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSceneCold, Main, "Main")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSceneWarm, Splash, "Splash")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSceneWarm, Main, "Main")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
