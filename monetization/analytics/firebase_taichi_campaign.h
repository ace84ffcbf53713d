#pragma once
// Accumulates ad revenue across impressions (and restarts) and sends "custom_ad_impression" once the
// running total reaches the remotely set threshold. Main thread only (it reads preferences and
// remote values, and its read-modify-write of the total must not interleave): the ad units bring
// every paid event to the main thread before they report it.
#include "monetization/analytics/analytics_interfaces.h"

namespace ov {

class FirebaseTaichiCampaign : public IAnalyticsAdRevenueService {
public:
    void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) override;

private:
    double custom_revenue = 0;
    double currentAccumulatedRevenue = 0;
    bool firebaseInitialized = false;
};

}  // namespace ov
