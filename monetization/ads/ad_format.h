/*
 * Defines the ad format, banner position and banner size enums, the platform names, and constexpr
 * functions that turn the enums into text. The format and position names are looked up by
 * enumerator value, so each table must stay in step with its enum.
 */
#pragma once
// The network-neutral ad vocabulary that the configuration records and analytics share.
#include <iterator>

namespace ov {

// The values index the table in adFormatName: a new format needs its name at the same position
// there.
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
    constexpr const char* names[] = {"Interstitial", "Rewarded",          "AppOpen",  "Banner",
                                     "MRec",         "CollapsibleBanner", "Immersive"};
    // The unsigned cast lets one comparison reject both ends: -1 becomes a huge number and gives
    // "?", as 7 does, while CollapsibleBanner (5) picks the sixth name.
    const auto i = static_cast<unsigned>(f);
    return i < std::size(names) ? names[i] : "?";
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
    constexpr const char* names[] = {"Top",        "TopLeft",     "TopRight", "Bottom",
                                     "BottomLeft", "BottomRight", "Center",   "Custom"};
    // Same bounds check as in adFormatName: Custom (7) is the last valid index and 8 gives "?".
    const auto i = static_cast<unsigned>(p);
    return i < std::size(names) ? names[i] : "?";
}

enum class BannerSize { Adaptive = 0, Simple_320x50 = 1 };

// Unlike the other two there is no "?" here: every value except Simple_320x50 reads as "Adaptive".
constexpr const char* bannerSizeName(BannerSize s) {
    return s == BannerSize::Simple_320x50 ? "Simple_320x50" : "Adaptive";
}

}  // namespace ov
