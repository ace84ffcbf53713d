#pragma once
// The orchestrator of every ad format: the two network registries in priority order (AppLovin MAX,
// then AdMob), the choice of the serving network (the first initialised one with the format
// ready), the interstitial and app-open intervals, and the banner and MRec status flags that let a
// unit loading late show itself. Main thread only; the units bring their library events here
// through the main-thread dispatcher.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monetization/ads/ad_network_controller.h"
#include "monetization/sdk/configuration_records.h"

namespace ov {

class AdsManager {
public:
    static inline bool TestAds = false;
    /// Banners are wanted.
    static inline bool BannerStatus = false;
    /// The MRec is wanted.
    static inline bool MRecStatus = false;
    static inline bool BannerWasActive = false;
    static inline bool MRecWasActive = false;
    static inline std::vector<std::shared_ptr<AdNetworkController>> adNetworks;
    /// The first shown interstitial of the process has been reported.
    static inline bool flag = false;
    /// Game-clock times after which the next interstitial / app-open ad may show.
    static inline float InterstitialTimer = 0;
    static inline float AppOpenTimer = 10;
    static inline float NextAppOpenDelay = 10;

    static void Initialize(const AdUnitsConfiguration& adUnits);

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void SetBannersPosition(const BannerInfo& bannerInfo);
    /// Before an app-open ad: remembers what was wanted and hides it.
    static void HideAllBanners();
    /// After an app-open ad: shows again what was wanted before it.
    static void ResumeAllBanners();

    static void ShowMRec();
    static void HideMRec();
    static void DestroyMRec();

    static bool HasInterstitial();
    static void ShowInterstitial(const std::string& placementName);
    static bool ReadyForNextInterstitial();
    static void ExtendInterstitialTime();

    static bool HasRewardedAd();
    /// `UserReward` runs on the main thread when, and only when, the reward is earned.
    static void ShowRewarded(const std::string& placementName, std::function<void()> UserReward);

    static void ShowImmersive(const std::string& placementName);
    static void SetImmersiveCanvas() {}

    static void ShowAppOpenOnLoad(bool value);
    /// On return to the foreground.
    static void ShowAppOpen();
    static void ExtendAppOpenTime();

    static void DelayInterstitialAndAppOpenTime();

    /// Back to the state before Initialize (world shutdown and tests).
    static void reset();
};

}  // namespace ov
