/*
 * Connects the buttons of a test panel to the ad manager, the no-internet panel and the scene
 * loader. Most handlers forward one call and keep no state. The rewarded ad is the exception: its
 * callback raises a counter and writes it to a label.
 */
#include "game/level/test_ads.h"

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/data/scene_manager.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/internet/internet_panel_manager.h"

namespace glowcare {

using ov::AdsManager;

// The handlers are registered by name so that buttons in the scene can be wired to them.
void TestAds::fields(eng::Fields<TestAds> f) {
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

void TestAds::ShowInterstitial() { AdsManager::ShowInterstitial("test_ads"); }

void TestAds::ShowRewarded() {
    // The counter moves only inside the reward callback, not when the button is pressed. The guard
    // ties the callback to this component's life, since an ad can outlast the scene that asked for
    // it.
    AdsManager::ShowRewarded("TestAds_Count", life_.guard([this] {
        rewardCount += 1;
        if (RewardCounter) RewardCounter->text = "Reward Count : " + std::to_string(rewardCount);
    }));
}

void TestAds::ShowAppOpen() { AdsManager::ShowAppOpen(); }
void TestAds::BannerShow() { AdsManager::ShowBanner(); }
void TestAds::BannerHide() { AdsManager::HideBanner(); }
void TestAds::BannerDestroy() { AdsManager::DestroyBanner(); }
void TestAds::MrecShow() { AdsManager::ShowMRec(); }
void TestAds::MrecHide() { AdsManager::HideMRec(); }
void TestAds::MrecDestroy() { AdsManager::DestroyMRec(); }

void TestAds::ReloadScene() {
    eng::World& world = eng::world();
    // Loads the active scene again by its own build index. The panel is created anew, so
    // rewardCount starts over from the value stored in the scene.
    world.require<eng::SceneManager>().LoadScene(world.activeScene().buildIndex());
}

void TestAds::ShowIfNoInternetAvailable() { ov::InternetPanelManager::ShowIfNoInternetAvailable(); }

}  // namespace glowcare
