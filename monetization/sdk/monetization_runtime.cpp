/*
 * Gives the SDK its frame updates and application events. Start collects the tickables and
 * subscribes to app state changes, Update ticks them in order, and OnDestroy ends the
 * subscription. The object survives scene loads, so timers and queued work go on between scenes.
 */
#include "monetization/sdk/monetization_runtime.h"

#include "engine/core/world.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/internet/internet_panel_manager.h"
#include "monetization/remote/remote_config_manager.h"
#include "monetization/sdk/boxed.h"
#include "monetization/sdk/configuration_loader.h"
#include "monetization/sdk/configuration_paths.h"
#include "monetization/sdk/delayed_actions.h"
#include "monetization/sdk/outside_services.h"
#include "monetization/sdk/thread_dispatcher.h"

namespace ov {
namespace {
constexpr std::size_t kMaxTickables = 3;
}

MonetizationRuntime::MonetizationRuntime() { tickables.reserve(kMaxTickables); }
MonetizationRuntime::~MonetizationRuntime() = default;

void MonetizationRuntime::Awake() { eng::World::current().DontDestroyOnLoad(gameObject()); }

void MonetizationRuntime::Start() {
    // The dispatcher ticks first, so a delayed action added during its tick is already counted
    // down in the same frame.
    tickables.push_back(&ThreadDispatcher::GetTickable());
    tickables.push_back(&DelayedActionManager::GetTickable());
    auto internet = LoadConfiguration<InternetPanelConfiguration>(MonetizationConfigurationsPath::Internet);
    // The internet check needs both the local visibility setting and the remote flag; they are
    // read once, so a later remote change does not add or remove it.
    if (internet.Visibility == PanelVisibility::UpdateLoop && RemoteConfigManager::Configuration().ShowInternetPopup) {
        internetCheck_ = std::make_unique<InternetPanelManager>();
        // The list holds plain pointers; internetCheck_ owns this one and must outlive its
        // ticking.
        tickables.push_back(internetCheck_.get());
    }
    // Update goes by this count, so a tickable pushed later is not ticked until the count is
    // renewed.
    tickablesCount = static_cast<int>(tickables.size());
    appStateSubscription_ =
        OutsideServices::appStateNotifier().subscribe([this](AppState state) { OnAppStateChanged(state); });
}

void MonetizationRuntime::Update() {
    for (int i = 0; i < tickablesCount; ++i) tickables[static_cast<std::size_t>(i)]->Tick();
}

void MonetizationRuntime::OnApplicationPause(bool paused) {
    Message::Log(Tag::AppCycle, "OnApplicationPause : " + textOf(paused));
}

void MonetizationRuntime::OnApplicationFocus(bool focused) {
    Message::Log(Tag::AppCycle, "OnApplicationFocus : " + textOf(focused));
    OnAppFocus.raise(focused);
}

void MonetizationRuntime::OnAppStateChanged(AppState state) {
    Message::Log(Tag::Admob, std::string("AppStateChanged: ") + appStateName(state));
    if (state == AppState::Foreground) AdsManager::ShowAppOpen();
}

void MonetizationRuntime::OnDestroy() {
    RemoteConfigManager::Dispose();
    // The subscribed callback captures `this`, so it has to be removed before the component goes
    // away.
    OutsideServices::appStateNotifier().unsubscribe(appStateSubscription_);
}

}  // namespace ov
