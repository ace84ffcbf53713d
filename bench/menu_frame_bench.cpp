// The real main menu ("Main") drawn offscreen on the software path, at the 1080x1920 reference and
// at 540x960: a frame in which everything changed (drawn in full) and one in which nothing did
// (recorded, found equal to the frame on screen, not drawn). Targets: at most 8 ms and 1 ms at
// 1080x1920, at most 3 ms and 0.5 ms at 540x960.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/data/resources.h"
#include "engine/data/scene_loader.h"
#include "engine/engine_setup.h"
#include "engine/render/offscreen_backend.h"
#include "engine/render/render_system.h"
#include "game/data/game_data.h"
#include "game/game_setup.h"
#include "game/shell/ad_constants.h"
#include "monetization/sdk_setup.h"

namespace {

void menuFrame(benchmark::State& state, int width, int height, bool changed, bool stepped = false) {
    eng::Log::setConsoleEnabled(false);
    glowcare::GameData::SetInstance(nullptr);
    glowcare::AdConstants::ResetToDefaults();
    eng::World world;
    eng::EngineOptions options;
    options.headless = true;
    eng::installEngineSystems(world, options);
    ov::registerSdkTypes(world.require<eng::TypeRegistry>());
    glowcare::registerGameTypes(world.require<eng::TypeRegistry>());
    auto& renderer = world.require<eng::RenderSystem>();
    renderer.setBackend(std::make_unique<eng::OffscreenBackend>(width, height));
    eng::SceneLoader loader(world, world.require<eng::Resources>(), world.require<eng::TypeRegistry>());
    std::string error;
    auto built = loader.buildScene("Main", 1, &error);
    if (!built) {
        state.SkipWithError(error.c_str());
        return;
    }
    world.switchScene(std::move(built));
    for (int i = 0; i < 120; ++i) world.step(1.0f / 60.0f);  // intro tweens done, every picture in
    renderer.render(world);                                  // textures uploaded outside the timing
    for (auto _ : state) {
        if (changed) renderer.invalidate();
        if (stepped) world.step(1.0f / 60.0f);
        renderer.render(world);
    }
    state.counters["drawn"] = static_cast<double>(renderer.framesDrawn());
    state.counters["skipped"] = static_cast<double>(renderer.framesSkipped());
    eng::Log::setConsoleEnabled(true);
}

void BM_MenuFrame(benchmark::State& state, int width, int height, bool changed) {
    menuFrame(state, width, height, changed);
}
/// The menu left alone: the world steps, and what its animations change is drawn.
void BM_MenuIdleFrame(benchmark::State& state, int width, int height) { menuFrame(state, width, height, false, true); }
BENCHMARK_CAPTURE(BM_MenuIdleFrame, 540x960, 540, 960)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MenuFrame, 1080x1920_everything_changed, 1080, 1920, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MenuFrame, 1080x1920_nothing_changed, 1080, 1920, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MenuFrame, 540x960_everything_changed, 540, 960, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MenuFrame, 540x960_nothing_changed, 540, 960, false)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
