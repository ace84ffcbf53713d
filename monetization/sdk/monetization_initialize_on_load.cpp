/*
 * Drives SDK start-up as a chain of steps, some immediate and some delayed. Initialize creates the
 * runtime object, sets the remote defaults and then either shows the privacy panel or, if the
 * policy was accepted earlier, goes straight to OnAccepted. From there DelayedActionManager
 * carries the internet retries and the later ads and consent steps, so they advance only while
 * MonetizationRuntime is ticking it. The `initialized` flag guards the chain against a second
 * start.
 */
#include "monetization/sdk/monetization_initialize_on_load.h"

#include "engine/core/saturating.h"
#include "engine/core/world.h"
#include "engine/data/json_limits.h"
#include "engine/data/resources.h"
#include "engine/data/scene_loader.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/appmetrica_analytics_network.h"
#include "monetization/consent/consent_manager.h"
#include "monetization/consent/privacy_policy_panel.h"
#include "monetization/internet/internet_panel_manager.h"
#include "monetization/remote/remote_config_manager.h"
#include "monetization/sdk/configuration_loader.h"
#include "monetization/sdk/configuration_paths.h"
#include "monetization/sdk/delayed_actions.h"
#include "monetization/sdk/guarded_call.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/monetization_runtime.h"
#include "monetization/sdk/outside_services.h"

namespace ov {
namespace {
constexpr float kInternetRetrySeconds = 1.0f;
constexpr float kAdsDelay = 1.0f;
constexpr float kConsentDelay = 2.0f;
bool initialized = false;

// Runs on a completed remote fetch and reports the settings text as one analytics event; an empty
// text is skipped without a log line.
void sendRemoteSettings() {
    std::string text = RemoteConfigManager::GetRemoteValue<std::string>(RemoteConfigManager::REMOTE_KEY).Value;
    if (text.empty()) return;
    std::string problem;
    eng::OrderedJson parsed = eng::parseJsonLimited<eng::OrderedJson>(text, problem);
    // Valid JSON is not enough: "[1,2]" parses but is refused here, because the event needs named
    // fields.
    if (parsed.is_discarded() || !parsed.is_object()) {
        Message::LogError(Tag::SDK, "AdsSettings is not a JSON object" + (problem.empty() ? "" : " (" + problem + ")") +
                                        "; no RemoteSettings event sent");
        return;
    }
    AnalyticsManager::SendEvent("Monetization", BoxedMap{{"RemoteSettings", boxedMapFromJson(parsed)}});
}

/// The panel with its component, or nullptr (logged) when the asset is missing or not a panel.
PrivacyPolicyPanel* createPrivacyPanel(const std::string& path) {
    eng::World& world = eng::World::current();
    auto asset = world.require<eng::Resources>().load<eng::Template>(path);
    eng::GameObject* object = asset ? eng::Instantiate(*asset) : nullptr;
    PrivacyPolicyPanel* panel = object ? object->GetComponentInChildren<PrivacyPolicyPanel>(true) : nullptr;
    if (!panel) {
        // The template was instantiated but holds no panel, so the object is destroyed rather than
        // left in the scene.
        if (object) eng::Destroy(object);
        return nullptr;
    }
    // Kept across scene loads, since the game leaves the first scene while the panel may still be
    // waiting for an answer.
    world.DontDestroyOnLoad(object);
    return panel;
}

}  // namespace

void MonetizationInitializeOnLoad::Activate() {
    // Held to 1 .. INT_MAX: a stored count at the limit or below zero must not overflow.
    const int count = eng::saturatingAdd(MonetizationPreferences::SessionCount.Get(), 1, 1);
    MonetizationPreferences::SessionCount.Set(count);
    Message::Log(Tag::SDK, "Session Count : " + std::to_string(count));
    AppMetricaAnalyticsNetwork::Activate();
}

void MonetizationInitializeOnLoad::OnGameInitialized() {
    // With AutoInitialize off nothing starts here, and the game has to call Initialize itself.
    if (LoadConfiguration<SDKConfiguration>(MonetizationConfigurationsPath::SDK).AutoInitialize) Initialize();
}

void MonetizationInitializeOnLoad::Initialize() {
    if (initialized) {
        Message::LogWarning(Tag::SDK, "OVMonetization is already initialized; Initialize ignored");
        return;
    }
    // Set before the steps run, so a call made from inside one of them is refused, and a failed
    // step does not open the way to a second start.
    initialized = true;
    Message::Log(Tag::SDK, std::string("Initializing OVMonetization v") + Version);
    // Each step has its own runLogged, so a throw skips the rest of that step only; here a failure
    // to create the object also skips keepScreenOn.
    runLogged(Tag::SDK, [] {
        eng::World::current().CreateObject("MonetizationObject")->AddComponent<MonetizationRuntime>();
        OutsideServices::deviceInfo().keepScreenOn();
    });
    // Defaults go in before the panel step, because that step may call OnAccepted directly and
    // start analytics at once.
    runLogged(Tag::SDK, SetDefaultRemoteValues);
    runLogged(Tag::SDK, LoadPrivacyPolicyPanel);
}

void MonetizationInitializeOnLoad::SetDefaultRemoteValues() {
    auto remote = LoadConfiguration<RemoteConfiguration>(MonetizationConfigurationsPath::Remote);
    // The whole remote configuration is stored as one JSON text under REMOTE_KEY, the same key
    // sendRemoteSettings reads back.
    RemoteConfigManager::AddOrUpdateValue(RemoteConfigManager::REMOTE_KEY, ToJson(remote).dump());
    RemoteConfigManager::AddOrUpdateValue("Taichi_Enabled", false);
    RemoteConfigManager::AddOrUpdateValue("Taichi_MaxValue", 0.15f);
    RemoteConfigManager::AddOrUpdateValue("ShowAdsAfterLevel", 1);
    RemoteConfigManager::AddOrUpdateValue("ShowRateUsAfterXLevels", 2);
    RemoteConfigManager::AddOrUpdateValue("ShowCollapsibleUsAfterXLevels", 2);
    RemoteConfigManager::AddOrUpdateValue("ShowMRECAfterXLevels", 2);
    RemoteConfigManager::AddOrUpdateValue("InGameCollapsible", false);
    RemoteConfigManager::AddOrUpdateValue("ShowCollapsibleOnGameEnd", true);
    RemoteConfigManager::AddOrUpdateValue("CustomAdImpression_MaxValue", 0.03);
    int collapsible = RemoteConfigManager::GetRemoteValue<int>("ShowCollapsibleUsAfterXLevels").Value;
    // Copied once, during start-up: sendRemoteSettings does not refresh the target after a fetch.
    // A null target means nobody asked for the value.
    if (showCollapsibleUsAfterXLevelsTarget) *showCollapsibleUsAfterXLevelsTarget = collapsible;
    RemoteConfigManager::OnFetchComplete::add(sendRemoteSettings);
}

void MonetizationInitializeOnLoad::LoadPrivacyPolicyPanel() {
    // This sets only the stored choice. PersonalizedAds still reads false until HasUserConsent
    // turns true, and from then on the stored true counts unless something has overwritten it.
    if (!MonetizationPreferences::HasUserConsent.Get()) MonetizationPreferences::PersonalizedAds.Set(true);
    if (MonetizationPreferences::PrivacyPolicy.Get()) {
        OnAccepted();
        return;
    }
    auto privacy = LoadConfiguration<PrivacyConfiguration>(MonetizationConfigurationsPath::Privacy);
    if (!createPrivacyPanel(privacy.PanelPath)) {
        Message::LogError(Tag::SDK, "Privacy policy panel '" + privacy.PanelPath +
                                        "' could not be created; the game goes on without analytics and ads");
        // Without a panel nobody can accept, so OnAccepted is not registered and analytics, ads
        // and consent stay off.
        PrivacyPolicyPanel::releaseWithoutAcceptance();
        return;
    }
    PrivacyPolicyPanel::OnPolicyAcceptedEvent::addLast(OnAccepted);
}

void MonetizationInitializeOnLoad::OnAccepted() {
    if (!InternetPanelManager::InternetAvailable()) {
        // Queues itself again instead of looping, on unscaled time so that a game paused at time
        // scale 0 keeps testing. If the device is offline at 0 s and 1 s and online at 2 s,
        // analytics starts at about 2 s, ads at 3 s and consent at 4 s.
        DelayedActionManager::Add(OnAccepted, kInternetRetrySeconds, true);
        return;
    }
    AnalyticsManager::Initialize();
    DelayedActionManager::Add(InitAds, kAdsDelay, true);
    // Both delays count from this moment; consent does not wait for InitAds to succeed, and a
    // throw there is logged by the tick.
    DelayedActionManager::Add(GatherConsent, kConsentDelay, true);
}

void MonetizationInitializeOnLoad::InitAds() {
    AdsManager::Initialize(LoadConfiguration<AdUnitsConfiguration>(MonetizationConfigurationsPath::AdUnits));
}

void MonetizationInitializeOnLoad::GatherConsent() {
    Message::Log(Tag::Consent, "GatherConsent");
    ConsentManager::UMP().Initialize(LoadConfiguration<ConsentConfiguration>(MonetizationConfigurationsPath::Consent),
                                     [](const std::string& response) {
                                         // The response text is only logged; the consent state is
                                         // brought up to date by the call after it, whatever the
                                         // text says.
                                         Message::Log(Tag::Consent, "Response : " + response);
                                         ConsentManager::UpdateConsentOnMainThread();
                                     });
}

void MonetizationInitializeOnLoad::VisitPrivacyPolicy() {
    // Comes before the link opens: returning from the browser can report Foreground, which
    // MonetizationRuntime answers with AdsManager::ShowAppOpen.
    AdsManager::ExtendAppOpenTime();
    auto privacy = LoadConfiguration<PrivacyConfiguration>(MonetizationConfigurationsPath::Privacy);
    std::string error;
    if (!OutsideServices::urlOpener().openUrl(privacy.PrivacyPolicyLink, &error))
        Message::LogError(Tag::SDK, "Privacy policy link not opened: " + error);
}

// Clears the guard only; actions still queued in DelayedActionManager stay there until its service
// is cleared.
void MonetizationInitializeOnLoad::reset() { initialized = false; }

}  // namespace ov
