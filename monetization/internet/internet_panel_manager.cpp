/*
 * Puts up and removes a single no-internet panel, remembered in static state that is shared by the
 * static calls and every manager object; the timer and the last seen status belong to each object.
 * Both the tick and the calls from game code end in TogglePanel, which creates or destroys the
 * panel. The panel reports its own end as well, so the stored pointers do not outlive it.
 */
#include "monetization/internet/internet_panel_manager.h"

#include <optional>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/data/scene_loader.h"
#include "monetization/internet/internet_panel_object.h"
#include "monetization/remote/remote_config_manager.h"
#include "monetization/sdk/configuration_loader.h"
#include "monetization/sdk/configuration_paths.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/outside_services.h"

namespace ov {
namespace {

struct PanelState {
    eng::GameObject* panelObject = nullptr;
    // Serves only for comparing addresses with the component that reports its end.
    const eng::Component* panelComponent = nullptr;
    std::optional<InternetPanelConfiguration> configuration;
};

PanelState& state() {
    static PanelState s;
    return s;
}

const InternetPanelConfiguration& configuration() {
    if (!state().configuration)
        state().configuration = LoadConfiguration<InternetPanelConfiguration>(MonetizationConfigurationsPath::Internet);
    return *state().configuration;
}

void createPanel() {
    const InternetPanelConfiguration& config = configuration();
    eng::World& world = eng::World::current();
    auto asset = world.require<eng::Resources>().load<eng::Template>(config.PanelPath);
    eng::GameObject* panel = asset ? eng::Instantiate(*asset) : nullptr;
    InternetPanelObject* object = panel ? panel->GetComponentInChildren<InternetPanelObject>(true) : nullptr;
    // Covers a template that did not load, a failed instantiation and a template without the
    // component; in the last case the new object has to be destroyed again.
    if (!object) {
        Message::LogError(Tag::SDK, "No-internet panel '" + config.PanelPath + "' could not be created");
        if (panel) eng::Destroy(panel);
        return;
    }
    // Must be in place before the panel's Start, which reads it to decide what to pause and mute.
    object->configuration = config;
    object->OnRetryButtonClickedEvent.add(&InternetPanelManager::OnRetryButtonClicked);
    // Keeps the panel up across a scene change while the device is still offline.
    world.DontDestroyOnLoad(panel);
    state().panelObject = panel;
    state().panelComponent = object;
}

}  // namespace

bool InternetPanelManager::InternetAvailable() {
    return OutsideServices::reachability().internetReachability() != NetworkReachability::NotReachable;
}

void InternetPanelManager::ShowIfNoInternetAvailable() {
    if (!InternetAvailable()) TogglePanel(false);
}

void InternetPanelManager::TogglePanel(bool internetAvailable) {
    if (internetAvailable) {
        if (state().panelObject) {
            eng::Destroy(state().panelObject);
            // Cleared here without waiting for the panel's own report, so a following offline call
            // can create a new one.
            state().panelObject = nullptr;
            state().panelComponent = nullptr;
        }
        return;
    }
    // These conditions stop only the showing. Removal is handled above them, so a panel already up
    // still comes down after the switch is turned off.
    if (!RemoteConfigManager::Configuration().ShowInternetPopup) {
        Message::LogWarning(Tag::SDK, "Failed to show internet panel because panel is disabled via remote config!");
        return;
    }
    if (MonetizationPreferences::AdsRemovedForSession.Get()) {
        Message::LogWarning(Tag::SDK, "Failed to show internet panel because ads are removed for this session!");
        return;
    }
    if (state().panelObject) return;
    createPanel();
}

void InternetPanelManager::OnRetryButtonClicked() {
    if (InternetAvailable()) TogglePanel(true);
}

eng::GameObject* InternetPanelManager::panelObject() { return state().panelObject; }

void InternetPanelManager::panelDestroyed(const eng::Component* panel) {
    // A panel that was already let go or replaced does not match, so its late report leaves the
    // newer panel's pointers alone.
    if (state().panelComponent != panel) return;
    state().panelObject = nullptr;
    state().panelComponent = nullptr;
}

void InternetPanelManager::reset() { state() = PanelState{}; }

void InternetPanelManager::Tick() {
    // Unscaled, because the panel may set the time scale to 0, and scaled time would then stop the
    // very check that removes it.
    timer += eng::Time::unscaledDeltaTime();
    // The timer starts at 2, so the first tick passes. After that, two ticks of 0.6 give 1.2 and
    // pass on the second; the extra 0.2 is discarded.
    if (timer <= 1.0f) return;
    timer = 0;
    bool available = InternetAvailable();
    // Since status starts as true, a device that is offline on the first tick counts as a change,
    // while one that is online does nothing.
    if (available == status) return;
    status = available;
    TogglePanel(available);
}

}  // namespace ov
