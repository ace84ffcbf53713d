/*
 * Starts Adjust from its stored configuration and forwards ad revenue to it, with attribution
 * results passed on to AppMetrica. Initialize has to run first: its last step sets the atomic
 * flag, and ReportAdRevenue drops records until then.
 */
#include "monetization/analytics/adjust_analytics_network.h"

#include "monetization/sdk/configuration_loader.h"
#include "monetization/sdk/configuration_paths.h"
#include "monetization/sdk/configuration_records.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/outside_services.h"

namespace ov {

void AdjustAnalyticsNetwork::Initialize() {
    Message::Log(Tag::Adjust, "Initiazling...");
    auto settings = LoadConfiguration<AdjustConfiguration>(MonetizationConfigurationsPath::Adjust);
    AdjustConfig config;
    config.AppToken = settings.AppToken;
    config.Environment = settings.Environment;
    config.LogLevel = settings.LogLevel;
    // Captures nothing, so it does not depend on this network object staying alive, and it may run
    // on any thread because the AppMetrica client is thread-safe.
    config.AttributionChangedDelegate = [](const std::string& attribution) {
        OutsideServices::appMetrica().ReportExternalAttribution("adjust", attribution);
    };
    OutsideServices::adjust().InitSdk(config);
    isInitialized_ = true;
}

std::string AdjustAnalyticsNetwork::GetAdSource(const std::string& platform) {
    if (platform == AdPlatforms::APPLOVIN) return "applovin_max_sdk";
    if (platform == AdPlatforms::ADMOB) return "admob_sdk";
    return "";
}

void AdjustAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
    if (!IsInitialized()) return;
    AdjustAdRevenue revenue;
    // An unknown platform leaves this empty, and the record is still sent.
    revenue.Source = GetAdSource(info.Platform);
    revenue.Revenue = info.Revenue;
    revenue.Currency = info.Currency;
    revenue.AdRevenuePlacement = info.AdPlacement;
    revenue.AdRevenueNetwork = info.AdSource;
    revenue.AdRevenueUnit = info.AdUnitName;
    OutsideServices::adjust().TrackAdRevenue(revenue);
}

}  // namespace ov
