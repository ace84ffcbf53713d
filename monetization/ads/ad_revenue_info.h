#pragma once
// One paid ad impression, as every ad unit reports it to analytics.
#include <string>

#include "monetization/ads/ad_format.h"

namespace ov {

struct AdRevenueInfo {
    ov::AdFormat AdFormat = ov::AdFormat::Interstitial;
    std::string Platform;
    std::string AdSource;
    std::string AdUnitName;
    double Revenue = 0;
    std::string Currency = "USD";
    std::string AdPlacement;

    AdRevenueInfo() = default;
    AdRevenueInfo(ov::AdFormat adFormat, std::string platform, std::string adSource, std::string adUnitName,
                  std::string currency, double revenue, std::string adPlacement);
    std::string ToString() const;
};

}  // namespace ov
