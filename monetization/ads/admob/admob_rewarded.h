#pragma once
// An AdMob rewarded ad: as the interstitial, and the reward reaches the main thread through the
// dispatcher before the caller's callback runs.
#include <memory>

#include "monetization/ads/ad_units.h"
#include "monetization/ads/admob/admob_client.h"

namespace ov {

class AdmobRewarded : public RewardedAdUnit {
public:
    std::shared_ptr<IAdmobFullScreenAd> rewardedAd;

    void Initialize(const std::string& id) override;
    void LoadRewarded() override;
    void ShowRewarded(const std::string& placementName, std::function<void()> onRewardedCallback) override;
    bool HasRewarded(bool doRequest) override;

private:
    void OnLoaded(std::shared_ptr<IAdmobFullScreenAd> ad, const std::string& error);
};

}  // namespace ov
