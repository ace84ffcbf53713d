/*
 * Builds one recorder, one completion queue and one reachability object, shares them among the
 * service simulators, and collects the simulators in the set handed to the SDK. Two queues run
 * side by side: completions_ may deliver from a worker thread, while screen_ is a main-loop queue
 * given to the ad and consent simulators. beginFrame drives both from the unscaled clock, and
 * shutdown stops both before it detaches the toast and uninstalls the set.
 */
#include "services/host/services_host.h"

#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/device.h"
#include "engine/ui/ui_system.h"
#include "monetization/sdk/monetization_constants.h"
#include "services/host/desktop_url_opener.h"
#include "services/sims/admob_sim.h"
#include "services/sims/firebase_sims.h"
#include "services/sims/max_sim.h"
#include "services/sims/ump_sim.h"

namespace services {
namespace {
// Without the check an empty directory would yield the bare file name, a path relative to the
// working directory.
std::filesystem::path inDataDir(const std::filesystem::path& dataDir, const char* name) {
    return dataDir.empty() ? std::filesystem::path{} : dataDir / name;
}
}  // namespace

// recorder_ and logger_ are built from clock_, so clock_ must stay declared before them in the
// class. A worker is used only when the config asks for one and the platform has threads.
ServicesHost::ServicesHost(eng::World& world, const ServicesConfig& config, const std::filesystem::path& dataDir,
                           std::shared_ptr<Completions> completions)
    : recorder_(std::make_shared<CallRecorder>(inDataDir(dataDir, "services.jsonl"), clock_)),
      completions_(completions ? std::move(completions)
                               : makeCompletions(config.workerThread && eng::kThreadsAvailable)),
      logger_(std::make_shared<PlatformLoggerSim>(inDataDir(dataDir, "sdk.log"), clock_)) {
    if (config.internet != InternetMode::Os) reachability_->setOverride(config.internet == InternetMode::On);
    auto* ui = world.system<eng::ui::UiSystem>();
    toast_ = std::make_shared<ToastOverlay>(config, recorder_, ui ? &ui->fonts() : nullptr);
    // The render list is given a raw pointer, so the layer has to be removed again before toast_
    // is released; shutdown does that.
    if (auto* list = world.system<eng::RenderList>()) list->addScreenLayer(toast_.get(), eng::screen_order::Overlay);

    SimDeps deps{recorder_, completions_, reachability_};
    set_.logger = logger_;
    set_.deviceInfo = std::make_shared<DeviceInfoSim>(config, recorder_);
    set_.toast = toast_;
    set_.wifiPicker = std::make_shared<WifiPickerSim>(config.wifiPickerAvailable, recorder_);
    set_.urlOpener = std::make_shared<DesktopUrlOpener>(config.launchUrls, recorder_);
    set_.reachability = reachability_;
    set_.appStateNotifier = appState_;
    set_.firebaseApp = std::make_shared<FirebaseAppSim>(config, deps);
    set_.firebaseAnalytics = std::make_shared<FirebaseAnalyticsSim>(deps);
    set_.firebaseRemoteConfig = std::make_shared<RemoteConfigSim>(config, deps);
    set_.appMetrica = std::make_shared<AppMetricaSim>(deps);
    set_.adjust = std::make_shared<AdjustSim>(config, deps);
    set_.gameAnalytics = std::make_shared<GameAnalyticsSim>(config, deps);

    AdSimDeps adDeps{deps, screen_, &world};
    set_.admob = std::make_shared<AdmobSim>(config.ads.admob, adDeps);
    set_.max = std::make_shared<MaxSim>(config.ads.max, adDeps);
    set_.ump = std::make_shared<UmpSim>(config.ads.consent, adDeps);
    if (auto* device = world.system<eng::Device>(); device && config.memoryMB)
        device->overrideSystemMemory(static_cast<int>(*config.memoryMB));
    adsTestPanel_ = config.ads.adsTestPanel;
}

void ServicesHost::showAdsTestPanel(eng::World& world) {
    // Cleared before the attempt, so a template that fails to load is logged once instead of on
    // every frame.
    adsTestPanel_ = false;
    auto panel = world.require<eng::Resources>().load<eng::Template>("sdk/ads_test_panel");
    eng::GameObject* root = panel ? eng::Instantiate(*panel) : nullptr;
    if (!root) {
        eng::Log::error("services: the ads test panel (templates/sdk/ads_test_panel) could not be created");
        return;
    }
    world.DontDestroyOnLoad(root);
}

void ServicesHost::beginFrame(eng::World& world) {
    const eng::Clock& clock = world.clock();
    // The clock is published before the queues advance, so whatever they deliver on this frame
    // reads this frame's time.
    clock_->publish(clock.time, clock.unscaledTime);
    logger_->setConsole(ov::MonetizationConstants::UseLogs());
    toast_->advance(clock.unscaledDeltaTime);
    completions_->frame(clock.unscaledTime);
    screen_->frame(clock.unscaledTime);
    if (adsTestPanel_) showAdsTestPanel(world);
}

void ServicesHost::applicationPause(eng::World&, bool paused) {
    appState_->deliver(paused ? ov::AppState::Background : ov::AppState::Foreground);
}

void ServicesHost::shutdown(eng::World& world) {
    // A second call does nothing, so the uninstall below runs once per host.
    if (stopped_) return;
    stopped_ = true;
    completions_->stop();
    screen_->stop();
    if (auto* list = world.system<eng::RenderList>()) list->removeScreenLayer(toast_.get());
    ov::OutsideServices::uninstall();
}

}  // namespace services
