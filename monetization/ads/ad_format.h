#pragma once
// The network-neutral ad vocabulary that the configuration records and analytics share.
namespace ov {

enum class AdFormat { Interstitial = 0, Rewarded = 1, AppOpen = 2, Banner = 3, MRec = 4, CollapsibleBanner = 5, Immersive = 6 };

/// Also the text of the "ad_format" analytics parameter.
constexpr const char* adFormatName(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::AppOpen: return "AppOpen";
        case AdFormat::Banner: return "Banner";
        case AdFormat::MRec: return "MRec";
        case AdFormat::CollapsibleBanner: return "CollapsibleBanner";
        case AdFormat::Immersive: return "Immersive";
    }
    return "?";
}

struct AdPlatforms {
    static constexpr const char* APPLOVIN = "AppLovin";
    static constexpr const char* ADMOB = "Admob";
};

enum class BannerPosition { Top = 0, TopLeft = 1, TopRight = 2, Bottom = 3, BottomLeft = 4, BottomRight = 5, Center = 6, Custom = 7 };

enum class BannerSize { Adaptive = 0, Simple_320x50 = 1 };

}  // namespace ov
