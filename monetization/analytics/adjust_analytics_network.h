#pragma once
// Adjust: attribution (forwarded to AppMetrica) and ad revenue.
#include <atomic>
#include <string>

#include "monetization/analytics/analytics_interfaces.h"

namespace ov {

class AdjustAnalyticsNetwork : public IAnalyticsInitialization, public IAnalyticsAdRevenueService {
public:
    void Initialize() override;
    bool IsInitialized() const override { return isInitialized_.load(); }
    void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) override;
    /// Adjust's name for the platform that served an impression; empty for an unknown one.
    static std::string GetAdSource(const std::string& platform);

private:
    std::atomic<bool> isInitialized_{false};
};

}  // namespace ov
