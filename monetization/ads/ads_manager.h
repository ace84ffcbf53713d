#pragma once
// The ad orchestrator's entry points. The ad networks are not part of this build yet: every
// operation logs its call, readiness questions answer false and no ad is shown.
#include <functional>
#include <string>

#include "monetization/sdk/configuration_records.h"

namespace ov {

class AdsManager {
public:
    static void Initialize(const AdUnitsConfiguration& adUnits);

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void ShowMRec();
    static void HideMRec();
    static void DestroyMRec();
    static void ShowImmersive(const std::string& placementName);

    static bool HasInterstitial();
    static void ShowInterstitial(const std::string& placementName);
    static void ExtendInterstitialTime();
    static bool HasRewardedAd();
    static void ShowRewarded(const std::string& placementName, std::function<void()> UserReward);

    static void ShowAppOpenOnLoad(bool value);
    static void ShowAppOpen();
    static void ExtendAppOpenTime();
};

}  // namespace ov
