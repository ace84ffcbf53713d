/*
 * Builds the record of one paid impression and renders it as a single line of labelled text.
 */
#include "monetization/ads/ad_revenue_info.h"

#include "monetization/sdk/boxed.h"

namespace ov {

// The parameter type is written ov::AdFormat because the member AdFormat hides the enum's name
// inside this class.
AdRevenueInfo::AdRevenueInfo(ov::AdFormat adFormat, std::string platform, std::string adSource, std::string adUnitName,
                             std::string currency, double revenue, std::string adPlacement)
    : AdFormat(adFormat),
      Platform(std::move(platform)),
      AdSource(std::move(adSource)),
      AdUnitName(std::move(adUnitName)),
      Revenue(revenue),
      Currency(std::move(currency)),
      AdPlacement(std::move(adPlacement)) {}

std::string AdRevenueInfo::ToString() const {
    // The first literal is wrapped in std::string because two plain character pointers cannot be
    // joined with +.
    return std::string("AdFormat : ") + adFormatName(AdFormat) + " " + "Platform : " + Platform +
           " AdSource : " + AdSource + " AdUnitName : " + AdUnitName + " Currency : " + Currency + " " +
           "Revenue : " + textOf(Revenue) + " " + "AdPlacement : " + AdPlacement;
}

}  // namespace ov
