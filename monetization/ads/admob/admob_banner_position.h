/*
 * Translates a configured banner position into AdMob's enum by name. A cast would not do, because
 * the two enums are ordered differently: Bottom is 3 in BannerPosition, while 3 in AdmobAdPosition
 * is TopRight.
 */
#pragma once
#include "monetization/ads/ad_format.h"
#include "monetization/ads/admob/admob_client.h"

namespace ov {

/// The AdMob position of a configured banner position; Custom falls back to Bottom.
constexpr AdmobAdPosition admobPositionOf(BannerPosition p) {
    switch (p) {
        case BannerPosition::Top:
            return AdmobAdPosition::Top;
        case BannerPosition::TopLeft:
            return AdmobAdPosition::TopLeft;
        case BannerPosition::TopRight:
            return AdmobAdPosition::TopRight;
        case BannerPosition::Bottom:
            return AdmobAdPosition::Bottom;
        case BannerPosition::BottomLeft:
            return AdmobAdPosition::BottomLeft;
        case BannerPosition::BottomRight:
            return AdmobAdPosition::BottomRight;
        case BannerPosition::Center:
            return AdmobAdPosition::Center;
        case BannerPosition::Custom:
            return AdmobAdPosition::Bottom;
    }
    // Reached only by a value outside the enumerators, such as a number cast to BannerPosition; it
    // gets the same fallback as Custom.
    return AdmobAdPosition::Bottom;
}

}  // namespace ov
