#pragma once
// The game's ad-policy switches, thresholds and counters. Process-wide, never stored: every launch
// starts from these defaults; remote values overwrite some of them.
#include <string>

namespace glowcare {

struct AdConstants {
    static inline bool showRateUs = true;
    static inline int adCount = 0;
    static inline int showRemoveAdsAfterXLevels = 3;
    static inline int showMRECAfterXLevels = 2;
    static inline int inGameAdAfterXLevel = 6;
    static inline int showCollapsibleUsAfterXLevels = 2;
    static inline bool showCollapsibleOnGameEnd = true;
    static inline bool rewardedLevel = false;
    static inline std::string AdPriority = "Collapsible";
    static inline const std::string collapsibleStr = "Collapsible";
    static inline const std::string interstitialStr = "Interstitial";
    static inline int completeImgIndex = 0;
    /// Rewarded views, counted in `adCount`, that earn the ad-free period.
    static constexpr int adFreeRewardsNeeded = 3;

    /// Counts one rewarded view towards the ad-free period; true once enough have been watched
    /// (the caller closes its offer, then grants with RemoveAdsForSession).
    static bool countAdFreeReward() { return ++adCount >= adFreeRewardsNeeded; }
    /// The offer's progress text, "watched/needed".
    static std::string adFreeProgressText();

    /// Grants the ad-free period until the application restarts.
    static void RemoveAdsForSession();
    /// Back to the launch defaults (tests; a new process starts there anyway).
    static void ResetToDefaults();

    /// `completeImgIndex` as a safe index into a list of `count` entries (0 when out of range).
    static int clampedCompleteIndex(int count) {
        return completeImgIndex >= 0 && completeImgIndex < count ? completeImgIndex : 0;
    }
};

}  // namespace glowcare
