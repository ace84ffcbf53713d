#pragma once
// AppMetrica: events and ad revenue. It is activated before the first scene, so direct reports reach
// it at any time; through the analytics manager they wait for analytics to start.
#include <string>
#include <vector>

#include "monetization/analytics/analytics_interfaces.h"
#include "monetization/analytics/appmetrica_client.h"

namespace ov {

class AppMetricaAnalyticsNetwork : public IAnalyticsEventsService, public IAnalyticsAdRevenueService {
public:
    /// Activates AppMetrica from its configuration record; an update unless this is the first launch.
    static void Activate();
    static bool IsFirstLaunch();

    void SendEvent(const std::string& name) override;
    /// The map as JSON: enums by number, nested maps as objects.
    void SendEvent(const std::string& name, const BoxedMap& parameters) override;
    /// The nested-path JSON of the array.
    void SendEvent(const std::string& name, const std::vector<std::string>& parameters);
    void SendEvent(const std::string& name, const std::string& json);
    void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) override;

    static AppMetricaAdType GetAdType(AdFormat format);
};

}  // namespace ov
