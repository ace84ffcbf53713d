#pragma once
// Sends each analytics event to every event network and each ad-revenue record to every revenue
// network, once analytics have been started. The lists are in priority order.
#include <memory>
#include <string>
#include <vector>

#include "monetization/analytics/analytics_interfaces.h"

namespace ov {

class AnalyticsManager {
public:
    static bool Initialized();
    /// [Firebase, Adjust].
    static const std::vector<std::shared_ptr<IAnalyticsInitialization>>& InitializableNetworks();
    /// [AppMetrica, Firebase].
    static const std::vector<std::shared_ptr<IAnalyticsEventsService>>& EventsNetworks();
    /// [Firebase, FirebaseTaichiCampaign, Adjust, AppMetrica].
    static const std::vector<std::shared_ptr<IAnalyticsAdRevenueService>>& RevenueNetworks();

    /// Builds the networks (each once, shared between the lists), starts Firebase then Adjust.
    static void Initialize();
    static void SendEvent(const std::string& eventName);
    static void SendEvent(const std::string& eventName, const BoxedMap& parameters);
    /// To AppMetrica only: the nested-path JSON of the array, or a JSON text.
    static void SendAppMetricaEvent(const std::string& eventName, const std::vector<std::string>& parameters);
    static void SendAppMetricaEvent(const std::string& eventName, const std::string& json);
    /// Each revenue network gets its own copy of the record.
    static void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo);

    template <class T>
    static bool IsNetworkInitialized() {
        std::shared_ptr<T> network;
        return GetAnalyticsService<T>(network) && network->IsInitialized();
    }
    template <class T>
    static bool GetAnalyticsService(std::shared_ptr<T>& result) {
        if (!Initialized()) return false;
        for (auto& n : InitializableNetworks())
            if (auto t = std::dynamic_pointer_cast<T>(n)) {
                result = t;
                return true;
            }
        return false;
    }

    /// Back to the state before Initialize (world shutdown and tests).
    static void reset();
};

}  // namespace ov
