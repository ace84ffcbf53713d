/*
 * Translates events and ad-revenue records into AppMetrica client calls. Activate passes the
 * stored configuration to the client and is static, so it needs no network object. The SendEvent
 * overloads with parameters differ only in how they obtain the JSON text, and none of them checks
 * for activation.
 */
#include "monetization/analytics/appmetrica_analytics_network.h"

#include "monetization/analytics/nested_path_json.h"
#include "monetization/sdk/configuration_loader.h"
#include "monetization/sdk/configuration_paths.h"
#include "monetization/sdk/configuration_records.h"
#include "monetization/sdk/monetization_initialize_on_load.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/outside_services.h"

namespace ov {

void AppMetricaAnalyticsNetwork::Activate() {
    auto settings = LoadConfiguration<AppMetricaConfiguration>(MonetizationConfigurationsPath::AppMetrica);
    AppMetricaConfig config;
    config.ApiKey = settings.ApiKey;
    config.SessionsAutoTracking = settings.SessionsAutoTracking;
    config.NativeCrashReporting = settings.NativeCrashReporting;
    config.CrashReporting = settings.CrashReporting;
    config.SessionTimeout = settings.SessionTimeout;
    config.Logs = settings.Logs;
    // Tells AppMetrica to count the first activation as an update by an existing user, not as a
    // new install, for example when an installed app first gains AppMetrica.
    config.FirstActivationAsUpdate = !IsFirstLaunch();
    OutsideServices::appMetrica().Activate(config);
}

// The session counter must already include the current launch when this is read: 1 means first,
// while 0 and 2 both give false.
bool AppMetricaAnalyticsNetwork::IsFirstLaunch() { return MonetizationPreferences::SessionCount.Get() == 1; }

void AppMetricaAnalyticsNetwork::SendEvent(const std::string& name) { OutsideServices::appMetrica().ReportEvent(name); }

void AppMetricaAnalyticsNetwork::SendEvent(const std::string& name, const BoxedMap& parameters) {
    OutsideServices::appMetrica().ReportEvent(name, toJson(parameters).dump());
}

void AppMetricaAnalyticsNetwork::SendEvent(const std::string& name, const std::vector<std::string>& parameters) {
    OutsideServices::appMetrica().ReportEvent(name, GetJsonFromParams(parameters).dump());
}

// Passes the text through unparsed, so the caller must supply a valid JSON object.
void AppMetricaAnalyticsNetwork::SendEvent(const std::string& name, const std::string& json) {
    OutsideServices::appMetrica().ReportEvent(name, json);
}

AppMetricaAdType AppMetricaAnalyticsNetwork::GetAdType(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return AppMetricaAdType::Interstitial;
        case AdFormat::Rewarded:
            return AppMetricaAdType::Rewarded;
        // AppMetrica's enum has no collapsible type, so both banner formats are reported as one.
        case AdFormat::Banner:
        case AdFormat::CollapsibleBanner:
            return AppMetricaAdType::Banner;
        case AdFormat::MRec:
            return AppMetricaAdType::Mrec;
        default:
            return AppMetricaAdType::Other;
    }
}

void AppMetricaAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
    AppMetricaAdRevenue revenue;
    revenue.Revenue = info.Revenue;
    revenue.Currency = info.Currency;
    revenue.AdNetwork = info.AdSource;
    revenue.AdUnitId = info.AdUnitName;
    revenue.AdPlacementName = info.AdPlacement;
    revenue.AdType = GetAdType(info.AdFormat);
    // One payload pair, with Version as the key and the platform as the value.
    revenue.Payload = {{MonetizationInitializeOnLoad::Version, info.Platform}};
    OutsideServices::appMetrica().ReportAdRevenue(revenue);
}

}  // namespace ov
