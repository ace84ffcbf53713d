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

    static void fields(eng::Fields<TestAds> f);

private:
    eng::LifeToken life_;
};

}  // namespace glowcare
