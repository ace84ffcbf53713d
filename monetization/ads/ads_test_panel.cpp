/*
 * Exposes the panel's label, counter and button handlers by name through fields, then forwards
 * each handler to the ads facade, or to AdsManager for app-open. Only the rewarded handler changes
 * state here: it counts the rewards it is told about.
 */
#include "monetization/ads/ads_test_panel.h"

#include "monetization/ads/ads_manager.h"
#include "monetization/sdk/monetization_services.h"

namespace ov {

using Ads = MonetizationServices::Ads;

void AdsTestPanel::fields(eng::Fields<AdsTestPanel> f) {
    f.add("RewardCounter", &AdsTestPanel::RewardCounter);
    f.add("rewardCount", &AdsTestPanel::rewardCount);
    f.method("ShowInterstitial", &AdsTestPanel::ShowInterstitial);
    f.method("ShowRewarded", &AdsTestPanel::ShowRewarded);
    f.method("ShowAppOpen", &AdsTestPanel::ShowAppOpen);
    f.method("BannerShow", &AdsTestPanel::BannerShow);
    f.method("BannerHide", &AdsTestPanel::BannerHide);
    f.method("MrecShow", &AdsTestPanel::MrecShow);
    f.method("MrecHide", &AdsTestPanel::MrecHide);
}

void AdsTestPanel::ShowInterstitial() { Ads::ShowInterstitial("test_ads"); }

void AdsTestPanel::ShowRewarded() {
    Ads::ShowRewarded(life_.guard([this] {
        // Runs when the reward is reported, not when the button is pressed. The first reward takes
        // rewardCount from its default 0 to 1 and the label to "Reward Count : 1"; with no label
        // set, the count still rises.
        rewardCount += 1;
        if (RewardCounter) RewardCounter->text = "Reward Count : " + std::to_string(rewardCount);
    }),
                      "TestAds_Count");
}

// The facade has no app-open call: the SDK shows that format on its own, on return to the app.
void AdsTestPanel::ShowAppOpen() { AdsManager::ShowAppOpen(); }
void AdsTestPanel::BannerShow() { Ads::ShowBanner(); }
void AdsTestPanel::BannerHide() { Ads::HideBanner(); }
void AdsTestPanel::MrecShow() { Ads::ShowMRec(); }
void AdsTestPanel::MrecHide() { Ads::HideMRec(); }

}  // namespace ov
