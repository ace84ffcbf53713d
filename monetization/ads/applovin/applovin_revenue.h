#pragma once
#include <string>

#include "monetization/ads/ad_format.h"
#include "monetization/ads/applovin/max_client.h"

namespace ov {

/// Reports one paid MAX impression to analytics (main thread): the mediated network that served it,
/// the ad-unit id MAX reports and MAX's revenue in US dollars.
void reportMaxRevenue(AdFormat format, const MaxAdInfo& info, const std::string& placement);

/// The MAX ad-view position of a configured banner position; Custom falls back to BottomCenter.
constexpr MaxAdViewPosition maxPositionOf(BannerPosition p) {
    switch (p) {
        case BannerPosition::Top:
            return MaxAdViewPosition::TopCenter;
        case BannerPosition::TopLeft:
            return MaxAdViewPosition::TopLeft;
        case BannerPosition::TopRight:
            return MaxAdViewPosition::TopRight;
        case BannerPosition::BottomLeft:
            return MaxAdViewPosition::BottomLeft;
        case BannerPosition::BottomRight:
            return MaxAdViewPosition::BottomRight;
        case BannerPosition::Center:
            return MaxAdViewPosition::Centered;
        case BannerPosition::Bottom:
        case BannerPosition::Custom:
            return MaxAdViewPosition::BottomCenter;
    }
    return MaxAdViewPosition::BottomCenter;
}

}  // namespace ov
