/*
 * Ties the SDK to a world's lifetime. Registration makes its components known by name, the
 * start-up system's constructor begins the SDK, and the system's shutdown resets it. That state is
 * static and outlives the world, so without the reset a second world in the same process would
 * inherit it.
 */
#include "monetization/sdk_setup.h"

#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/data/scene_manager.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/ads/avoid_app_open.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/consent/consent_manager.h"
#include "monetization/consent/privacy_policy_panel.h"
#include "monetization/internet/internet_panel_manager.h"
#include "monetization/remote/remote_config_manager.h"
#include "monetization/sdk/delayed_actions.h"
#include "monetization/sdk/monetization_debugger.h"
#include "monetization/sdk/monetization_initialize_on_load.h"
#include "monetization/sdk/monetization_runtime.h"
#include "monetization/sdk/thread_dispatcher.h"

namespace ov {
namespace {

/// Runs the engine hooks of the start-up: Activate at once, OnGameInitialized after the first scene.
class MonetizationStartup : public eng::System {
public:
    explicit MonetizationStartup(eng::World& world) {
        MonetizationInitializeOnLoad::Activate();
        // The scene manager must already be in the world here; without one, Activate has run but
        // OnGameInitialized is never hooked up.
        if (auto* scenes = world.system<eng::SceneManager>())
            subscription_ = scenes->sceneLoaded.add([this, scenes](eng::Scene&) {
                // Unsubscribes on the first load, so later scenes do not run the start-up again.
                scenes->sceneLoaded.remove(subscription_);
                MonetizationInitializeOnLoad::OnGameInitialized();
            });
    }
    void shutdown(eng::World&) override { resetSdkState(); }

private:
    eng::HandlerId subscription_ = 0;
};

}  // namespace

void registerSdkTypes(eng::TypeRegistry& r) {
    r.add<MonetizationRuntime>("MonetizationRuntime");
    r.add<MonetizationDebugger>("MonetizationDebugger");
    registerAdsTypes(r);
    registerConsentTypes(r);
    registerInternetTypes(r);
}

void installSdkSystems(eng::World& world) { world.addSystem<MonetizationStartup>(world); }

// Queued and delayed actions are dropped, not run. New static SDK state needs a line here too.
void resetSdkState() {
    ThreadDispatcher::dispatcher().clear();
    DelayedActionManager::actionService().clear();
    AnalyticsManager::reset();
    RemoteConfigManager::Dispose();
    PrivacyPolicyPanel::reset();
    InternetPanelManager::reset();
    MonetizationRuntime::OnAppFocus.clear();
    MonetizationInitializeOnLoad::reset();
    AdsManager::reset();
    // The starting value of this flag is true, not false.
    AvoidAppOpen::flag = true;
    ConsentManager::reset();
}

}  // namespace ov
