/*
 * Passes each call on to a static function of the manager that does the work: ads, analytics,
 * remote settings, the internet panel, the privacy policy, start-up or the dispatcher. No state is
 * kept here, so behaviour and call order are decided by those managers. Callbacks and boxed values
 * are taken by value and moved on. Only the AppMetrica-style event reshapes its input before
 * forwarding.
 */
#include "monetization/sdk/monetization_services.h"

#include "monetization/ads/ads_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/nested_path_json.h"
#include "monetization/consent/privacy_policy_panel.h"
#include "monetization/internet/internet_panel_manager.h"
#include "monetization/sdk/monetization_initialize_on_load.h"
#include "monetization/sdk/thread_dispatcher.h"

namespace ov {

void MonetizationServices::Ads::ShowBanner() { AdsManager::ShowBanner(); }
void MonetizationServices::Ads::HideBanner() { AdsManager::HideBanner(); }
void MonetizationServices::Ads::DestroyBanner() { AdsManager::DestroyBanner(); }
void MonetizationServices::Ads::ShowMRec() { AdsManager::ShowMRec(); }
void MonetizationServices::Ads::HideMRec() { AdsManager::HideMRec(); }
void MonetizationServices::Ads::DestroyMRec() { AdsManager::DestroyMRec(); }
void MonetizationServices::Ads::ShowImmersive(const std::string& placementName) {
    AdsManager::ShowImmersive(placementName);
}
bool MonetizationServices::Ads::HasInterstitial() { return AdsManager::HasInterstitial(); }
void MonetizationServices::Ads::ShowInterstitial(const std::string& placementName) {
    AdsManager::ShowInterstitial(placementName);
}
void MonetizationServices::Ads::ExtendInterstitialTime() { AdsManager::ExtendInterstitialTime(); }
bool MonetizationServices::Ads::HasRewarded() { return AdsManager::HasRewardedAd(); }
// The two arguments change places here: game code gives the callback first, AdsManager takes the
// placement first.
void MonetizationServices::Ads::ShowRewarded(std::function<void()> onRewarded, const std::string& placementName) {
    AdsManager::ShowRewarded(placementName, std::move(onRewarded));
}
void MonetizationServices::Ads::ExtendAppOpenTime() { AdsManager::ExtendAppOpenTime(); }

void MonetizationServices::Analytics::SendEvent(const std::string& eventName) {
    AnalyticsManager::SendEvent(eventName);
}
// Shares the manager's parameterised overload with SendAppMetricaEvent, so both kinds of event
// leave by the same route.
void MonetizationServices::Analytics::SendEvent(const std::string& eventName, const BoxedMap& parameters) {
    AnalyticsManager::SendEvent(eventName, parameters);
}
// Turns the list into JSON text and parses that back into a BoxedMap, so a path is sent like
// ordinary parameters. For example, {"level", "3", "win"} becomes {level: {3: "win"}}.
void MonetizationServices::Analytics::SendAppMetricaEvent(const std::string& eventName,
                                                          const std::vector<std::string>& parameters) {
    AnalyticsManager::SendEvent(eventName, boxedMapFromJson(GetJsonFromParams(parameters)));
}

// `value` is moved on, so a large boxed value is not copied again here.
void MonetizationServices::Remote::AddOrUpdateValue(const std::string& key, Boxed value) {
    RemoteConfigManager::AddOrUpdateValue(key, std::move(value));
}

bool MonetizationServices::Internet::IsAvaialble() { return InternetPanelManager::InternetAvailable(); }
void MonetizationServices::Internet::ShowPanelIfRequired() { InternetPanelManager::ShowIfNoInternetAvailable(); }

// Keep the returned id, because remove() takes nothing else to identify the handler.
HandlerId MonetizationServices::SDK::OnPolicyAccepted::add(std::function<void()> handler) {
    return PrivacyPolicyPanel::OnPolicyAcceptedEvent::add(std::move(handler));
}
void MonetizationServices::SDK::OnPolicyAccepted::remove(HandlerId id) {
    PrivacyPolicyPanel::OnPolicyAcceptedEvent::remove(id);
}
void MonetizationServices::SDK::Initialize() { MonetizationInitializeOnLoad::Initialize(); }
void MonetizationServices::SDK::VisitPrivacyPolicy() { MonetizationInitializeOnLoad::VisitPrivacyPolicy(); }

// Can be called off the main thread because Enqueue only appends to a queue under its lock; the
// action itself waits for the dispatcher's next Tick.
void MonetizationServices::Dispatcher::Add(std::function<void()> action) {
    ThreadDispatcher::Enqueue(std::move(action));
}

}  // namespace ov
