/*
 * Grants the ad-free session, formats the progress towards it and restores the launch values of
 * the shared ad switches.
 */
#include "game/shell/ad_constants.h"

#include "game/shell/ad_requests.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/outside_services.h"

namespace glowcare {

void AdConstants::RemoveAdsForSession() {
    // LoadNextLevel reads this flag to skip its offer. The two hides below remove ads that are
    // already on screen.
    ov::MonetizationPreferences::AdsRemovedForSession.Set(true);
    AdRequests::Current().HideBanner();
    AdRequests::Current().HideMRec();
    ov::OutsideServices::firebaseAnalytics().LogEvent("RemoveAdsForSession");
    ov::OutsideServices::gameAnalytics().NewDesignEvent("RemoveAdsForSession");
}

std::string AdConstants::adFreeProgressText() {
    // One view out of three needed reads "1/3".
    return std::to_string(adCount) + "/" + std::to_string(adFreeRewardsNeeded);
}

// These values repeat the initializers in the header, so a default changed there must be changed
// here too.
void AdConstants::ResetToDefaults() {
    showRateUs = true;
    adCount = 0;
    showRemoveAdsAfterXLevels = 3;
    showMRECAfterXLevels = 2;
    inGameAdAfterXLevel = 6;
    showCollapsibleUsAfterXLevels = 2;
    showCollapsibleOnGameEnd = true;
    rewardedLevel = false;
    AdPriority = collapsibleStr;
    completeImgIndex = 0;
}

}  // namespace glowcare
