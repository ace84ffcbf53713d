#pragma once
// The developer panel of the ad test scene: every button asks the SDK's ad manager directly.
#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/data/fields.h"
#include "engine/ui/text.h"

namespace glowcare {

class TestAds : public eng::Component {
public:
    eng::ui::Text* RewardCounter = nullptr;
    int rewardCount = 0;

    void ShowInterstitial();
    void ShowRewarded();
    void ShowAppOpen();
    void BannerShow();
    void BannerHide();
    void BannerDestroy();
    void MrecShow();
    void MrecHide();
    void MrecDestroy();
    void ReloadScene();
    void ShowIfNoInternetAvailable();
    void ShowPrivacyPolicy() {}

    static void fields(eng::Fields<TestAds> f) {
        f.add("RewardCounter", &TestAds::RewardCounter);
        f.add("rewardCount", &TestAds::rewardCount);
        f.method("ShowInterstitial", &TestAds::ShowInterstitial);
        f.method("ShowRewarded", &TestAds::ShowRewarded);
        f.method("ShowAppOpen", &TestAds::ShowAppOpen);
        f.method("BannerShow", &TestAds::BannerShow);
        f.method("BannerHide", &TestAds::BannerHide);
        f.method("BannerDestroy", &TestAds::BannerDestroy);
        f.method("MrecShow", &TestAds::MrecShow);
        f.method("MrecHide", &TestAds::MrecHide);
        f.method("MrecDestroy", &TestAds::MrecDestroy);
        f.method("ReloadScene", &TestAds::ReloadScene);
        f.method("ShowIfNoInternetAvailable", &TestAds::ShowIfNoInternetAvailable);
        f.method("ShowPrivacyPolicy", &TestAds::ShowPrivacyPolicy);
    }

private:
    eng::LifeToken life_;
};

}  // namespace glowcare
