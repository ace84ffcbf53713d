// The SDK's per-frame work when there is nothing to do: the runtime ticking the main-thread
// dispatcher and the delayed actions (the game's configuration), and the same with the once-a-second
// no-internet check. Idle frames must take no lock and allocate nothing; "allocs/frame" counts heap
// allocations through the replaced operator new.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "alloc_counter.h"
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/data/resources.h"
#include "engine/engine_setup.h"
#include "monetization/sdk/monetization_runtime.h"
#include "monetization/sdk/outside_services.h"
#include "monetization/sdk_setup.h"
#include "services/host/services_host.h"

namespace {

/// A headless world with the simulators (reachability forced on, so no OS query) and a started runtime.
class IdleSdk {
public:
    explicit IdleSdk(bool internetCheck) : content_(std::filesystem::temp_directory_path() / "glowcare-sdk-bench") {
        eng::installEngineSystems(world_, {});
        if (internetCheck) {
            std::filesystem::create_directories(content_ / "resources/Configurations");
            std::ofstream(content_ / "resources/Configurations/InternetPopupSettings.json")
                << R"({"version": 1, "Visibility": 1, "PanelPath": "sdk/no_internet_panel"})";
            world_.require<eng::Resources>().addRootFront(content_);
        }
        ov::registerSdkTypes(world_.require<eng::TypeRegistry>());
        services::ServicesConfig config;
        config.workerThread = false;
        config.internet = services::InternetMode::On;
        auto& host = world_.addSystem<services::ServicesHost>(world_, config, std::filesystem::path{});
        ov::OutsideServices::install(host.serviceSet());
        runtime_ = world_.CreateObject("MonetizationObject")->AddComponent<ov::MonetizationRuntime>();
        world_.step(1.0f / 60.0f);
    }
    ~IdleSdk() {
        std::error_code ec;
        std::filesystem::remove_all(content_, ec);
        ov::resetSdkState();
    }
    ov::MonetizationRuntime& runtime() { return *runtime_; }
    eng::World& world() { return world_; }

private:
    std::filesystem::path content_;
    eng::World world_;
    ov::MonetizationRuntime* runtime_ = nullptr;
};

void run(benchmark::State& state, bool internetCheck) {
    IdleSdk sdk(internetCheck);
    if (sdk.runtime().tickablesCount != (internetCheck ? 3 : 2)) state.SkipWithError("runtime not set up as expected");
    eng::Clock& clock = sdk.world().clock();
    long frames = 0;
    bench::AllocCounter allocs;
    for (auto _ : state) {
        clock.advance(1.0f / 60.0f);
        sdk.runtime().Update();
        ++frames;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocs.count()) / static_cast<double>(frames) : 0;
}

void BM_RuntimeIdleFrame(benchmark::State& state) { run(state, false); }
void BM_RuntimeIdleFrameWithInternetCheck(benchmark::State& state) { run(state, true); }

}  // namespace

BENCHMARK(BM_RuntimeIdleFrame);
BENCHMARK(BM_RuntimeIdleFrameWithInternetCheck);
BENCHMARK_MAIN();
