#pragma once
// Owns the simulated outside services of one world: publishes the app's clock to them each frame,
// advances their completions (and the main-thread work of the ad and consent simulators' on-screen
// parts) and the toast, turns pauses into the ad library's app-state changes, and stops their
// worker before the world goes.
#include <filesystem>
#include <memory>

#include "engine/core/system.h"
#include "monetization/sdk/outside_services.h"
#include "services/host/desktop_reachability.h"
#include "services/host/platform_sims.h"
#include "services/host/services_config.h"
#include "services/host/toast_overlay.h"
#include "services/sims/analytics_sims.h"
#include "services/sims/remote_config_sim.h"

namespace services {

class ServicesHost : public eng::System {
public:
    /// `dataDir` empty: nothing is written to disk. `completions`: how the simulators deliver; by
    /// default as `config.completions` says.
    ServicesHost(eng::World& world, const ServicesConfig& config, const std::filesystem::path& dataDir,
                 std::shared_ptr<Completions> completions = nullptr);

    /// Everything the SDK is handed.
    const ov::OutsideServiceSet& serviceSet() const { return set_; }
    DesktopReachability& reachability() { return *reachability_; }
    CallRecorder& recorder() { return *recorder_; }

    void beginFrame(eng::World& world) override;
    /// Waits until every completion due by now has been delivered.
    void settle() { completions_->settle(); }
    /// The SDK's developer panel of ad buttons, once (when configured).
    void showAdsTestPanel(eng::World& world);
    void applicationPause(eng::World& world, bool paused) override;
    void shutdown(eng::World& world) override;

private:
    std::shared_ptr<SimClock> clock_ = std::make_shared<SimClock>();
    std::shared_ptr<CallRecorder> recorder_;
    std::shared_ptr<Completions> completions_;
    std::shared_ptr<DesktopReachability> reachability_ = std::make_shared<DesktopReachability>();
    std::shared_ptr<PlatformLoggerSim> logger_;
    std::shared_ptr<ToastOverlay> toast_;
    std::shared_ptr<AppStateNotifierSim> appState_ = std::make_shared<AppStateNotifierSim>();
    std::shared_ptr<Completions> screen_ = std::make_shared<MainLoopCompletions>();
    ov::OutsideServiceSet set_;
    bool adsTestPanel_ = false;
    bool stopped_ = false;
};

}  // namespace services
