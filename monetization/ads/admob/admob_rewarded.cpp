/*
 * Binds the shared full-screen flow to AdMob's rewarded load call and keeps the caller's callback
 * until the reward arrives.
 */
#include "monetization/ads/admob/admob_rewarded.h"

namespace ov {

AdmobRewarded::AdmobRewarded()
    : AdmobFullScreenUnit({"rewarded", "Rewarded", AdFormat::Rewarded, &IAdmobClient::LoadRewardedAd}) {}

void AdmobRewarded::LoadRewarded() {
    if (!IsAdUnitEmpty()) startLoad();
}

bool AdmobRewarded::HasRewarded(bool) { return canShowAd(); }

void AdmobRewarded::ShowRewarded(const std::string& placement, std::function<void()> onRewardedCallback) {
    placementName = placement;
    // Stored before Show because the reward comes later; a new call replaces the previous
    // callback, and without a held ad it does not run.
    onRewardComplete = std::move(onRewardedCallback);
    if (!rewardedAd) return;
    rewardedAd->Show(onMainThread([this](const Reward&) {
        if (onRewardComplete) onRewardComplete();
    }));
}

}  // namespace ov
