#pragma once
// An AdMob rewarded ad: as the interstitial, and the reward reaches the main thread through the
// dispatcher before the caller's callback runs.
#include <memory>

#include "monetization/ads/admob/admob_full_screen.h"

namespace ov {

class AdmobRewarded : public AdmobFullScreenUnit<RewardedAdUnit, &RewardedAdUnit::LoadRewarded> {
public:
    AdmobRewarded();
    std::shared_ptr<IAdmobFullScreenAd> rewardedAd;

    void LoadRewarded() override;
    void ShowRewarded(const std::string& placementName, std::function<void()> onRewardedCallback) override;
    /// `doRequest` is not honoured: the next load follows the close.
    bool HasRewarded(bool doRequest) override;

private:
    std::shared_ptr<IAdmobFullScreenAd>& heldAd() override { return rewardedAd; }
};

}  // namespace ov
