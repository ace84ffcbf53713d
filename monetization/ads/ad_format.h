#pragma once
// The network-neutral ad vocabulary that the configuration records and analytics share.
namespace ov {

enum class AdFormat {
    Interstitial = 0,
    Rewarded = 1,
    AppOpen = 2,
    Banner = 3,
    MRec = 4,
    CollapsibleBanner = 5,
    Immersive = 6
};

/// Also the text of the "ad_format" analytics parameter.
constexpr const char* adFormatName(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::AppOpen:
            return "AppOpen";
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::MRec:
            return "MRec";
        case AdFormat::CollapsibleBanner:
            return "CollapsibleBanner";
        case AdFormat::Immersive:
            return "Immersive";
    }
    return "?";
}

struct AdPlatforms {
    static constexpr const char* APPLOVIN = "AppLovin";
    static constexpr const char* ADMOB = "Admob";
};

enum class BannerPosition {
    Top = 0,
    TopLeft = 1,
    TopRight = 2,
    Bottom = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
    Custom = 7
};

constexpr const char* bannerPositionName(BannerPosition p) {
    switch (p) {
        case BannerPosition::Top:
            return "Top";
        case BannerPosition::TopLeft:
            return "TopLeft";
        case BannerPosition::TopRight:
            return "TopRight";
        case BannerPosition::Bottom:
            return "Bottom";
        case BannerPosition::BottomLeft:
            return "BottomLeft";
        case BannerPosition::BottomRight:
            return "BottomRight";
        case BannerPosition::Center:
            return "Center";
        case BannerPosition::Custom:
            return "Custom";
    }
    return "?";
}

enum class BannerSize { Adaptive = 0, Simple_320x50 = 1 };

constexpr const char* bannerSizeName(BannerSize s) {
    return s == BannerSize::Simple_320x50 ? "Simple_320x50" : "Adaptive";
}

}  // namespace ov
