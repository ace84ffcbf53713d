/*
 * Packs one paid impression into an AdRevenueInfo marked as AppLovin and hands it to analytics,
 * with the currency fixed to USD to match MAX's revenue figure.
 */
#include "monetization/ads/applovin/applovin_revenue.h"

#include "monetization/ads/ad_revenue_info.h"
#include "monetization/analytics/analytics_manager.h"

namespace ov {

void reportMaxRevenue(AdFormat format, const MaxAdInfo& info, const std::string& placement) {
    AnalyticsManager::ReportAdRevenue(AdRevenueInfo(format, AdPlatforms::APPLOVIN, info.NetworkName,
                                                    info.AdUnitIdentifier, "USD", info.Revenue, placement));
}

}  // namespace ov
