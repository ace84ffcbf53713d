/*
 * Adds each ad payment to a total kept in preferences and reports the whole total once it reaches
 * the remote threshold, then starts again from zero. The stored text is read and rewritten on each
 * counted impression, so it, not the member fields, carries the total across calls and restarts.
 * Payments that come before Firebase is ready or while Taichi_Enabled is off are not added.
 */
#include "monetization/analytics/firebase_taichi_campaign.h"

#include <charconv>

#include "engine/core/float_chars.h"
#include "engine/core/log.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/remote/remote_config_manager.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/outside_services.h"

namespace ov {
namespace {
const std::string kTotalKey = "revenue_add";

/// The stored total in the invariant form (to_chars and from_chars ignore the locale); a text that
/// is not a number counts as 0.
double parseTotal(const std::string& text) {
    double value = 0;
    auto [end, error] = eng::fromChars(text.data(), text.data() + text.size(), value);
    // The whole text has to parse: "1.5" gives 1.5, while "1.5x" stops early and counts as 0.
    if (error == std::errc{} && end == text.data() + text.size()) return value;
    Message::LogWarning(Tag::Firebase, "Stored revenue_add '" + text + "' is not a number; counting from 0");
    return 0;
}
}  // namespace

void FirebaseTaichiCampaign::ReportAdRevenue(const AdRevenueInfo& info) {
    // Asked again on each call until it is true, then remembered.
    if (!firebaseInitialized) firebaseInitialized = AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>();
    if (!firebaseInitialized) return;
    if (!RemoteConfigManager::GetRemoteValue<bool>("Taichi_Enabled").Value) return;
    const double threshold = widenFloat(RemoteConfigManager::GetRemoteValue<float>("Taichi_MaxValue").Value);
    eng::Log::info("RevenueAds:" + textOf(info.Revenue));
    custom_revenue = parseTotal(preferenceStore().GetString(kTotalKey, "0"));
    currentAccumulatedRevenue = custom_revenue + info.Revenue;
    eng::Log::info("RevenueAds!:" + textOf(currentAccumulatedRevenue));
    eng::Log::info("RevenueAds!:" + textOf(currentAccumulatedRevenue) + ":" + textOf(threshold));
    std::string stored = textOf(currentAccumulatedRevenue);
    // With 0.25 stored, a threshold of 0.5 and revenue of 0.5, the total 0.75 is sent and "0" is
    // stored; the excess 0.25 is not carried over.
    if (currentAccumulatedRevenue >= threshold) {
        OutsideServices::firebaseAnalytics().LogEvent(
            "custom_ad_impression", {{"value", currentAccumulatedRevenue}, {"currency", std::string("USD")}});
        AnalyticsManager::SendEvent("Monetization",
                                    BoxedMap{{"custom_ad_impression", textOf(currentAccumulatedRevenue)}});
        eng::Log::info("RevenueAds!:" + textOf(currentAccumulatedRevenue) + ":" + textOf(threshold));
        stored = "0";
    }
    preferenceStore().SetString(kTotalKey, stored);
}

}  // namespace ov
