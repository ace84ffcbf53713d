/*
 * Converts the micros of an AdMob paid event to dollars and passes them to analytics as one
 * revenue record.
 */
#include "monetization/ads/admob/admob_revenue.h"

#include "monetization/ads/ad_revenue_info.h"
#include "monetization/analytics/analytics_manager.h"

namespace ov {

double admobRevenueOf(std::int64_t valueMicros) {
    // 2500000 micros gives 2.5; single precision keeps about seven significant digits.
    const float dollars = static_cast<float>(valueMicros) / 1000000.0f;
    return static_cast<double>(dollars);
}

void reportAdmobRevenue(AdFormat format, const std::string& adUnitId, const AdValue& value,
                        const std::string& placement) {
    AnalyticsManager::ReportAdRevenue(AdRevenueInfo(format, AdPlatforms::ADMOB, "Admob_Native", adUnitId, "USD",
                                                    admobRevenueOf(value.Value), placement));
}

}  // namespace ov
