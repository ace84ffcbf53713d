#include "monetization/ads/ads_manager.h"

#include "monetization/sdk/boxed.h"
#include "monetization/sdk/logger_service.h"

namespace ov {
namespace {
void logCall(const std::string& call) { Message::Log(Tag::SDK, call + " (no ad network in this build)"); }
}  // namespace

void AdsManager::Initialize(const AdUnitsConfiguration&) { Message::Log(Tag::SDK, "Initializing Ads"); }

void AdsManager::ShowBanner() { logCall("ShowBanner"); }
void AdsManager::HideBanner() { logCall("HideBanner"); }
void AdsManager::DestroyBanner() { logCall("DestroyBanner"); }
void AdsManager::ShowMRec() { logCall("ShowMRec"); }
void AdsManager::HideMRec() { logCall("HideMRec"); }
void AdsManager::DestroyMRec() { logCall("DestroyMRec"); }
void AdsManager::ShowImmersive(const std::string& placementName) { logCall("ShowImmersive : " + placementName); }

bool AdsManager::HasInterstitial() { return false; }
void AdsManager::ShowInterstitial(const std::string& placementName) { logCall("ShowInterstitial : " + placementName); }
void AdsManager::ExtendInterstitialTime() { logCall("ExtendInterstitialTime"); }
bool AdsManager::HasRewardedAd() { return false; }
void AdsManager::ShowRewarded(const std::string& placementName, std::function<void()>) {
    logCall("ShowRewarded : " + placementName);
}

void AdsManager::ShowAppOpenOnLoad(bool value) { logCall("ShowAppOpenOnLoad : " + textOf(value)); }
void AdsManager::ShowAppOpen() { logCall("ShowAppOpen"); }
void AdsManager::ExtendAppOpenTime() { logCall("ExtendAppOpenTime"); }

}  // namespace ov
