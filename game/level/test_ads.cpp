#include "game/level/test_ads.h"

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/data/scene_manager.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/internet/internet_panel_manager.h"

namespace glowcare {

using ov::AdsManager;

void TestAds::ShowInterstitial() { AdsManager::ShowInterstitial("test_ads"); }

void TestAds::ShowRewarded() {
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
    world.require<eng::SceneManager>().LoadScene(world.activeScene().buildIndex());
}

void TestAds::ShowIfNoInternetAvailable() { ov::InternetPanelManager::ShowIfNoInternetAvailable(); }

}  // namespace glowcare
