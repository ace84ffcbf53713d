#pragma once
// The AppLovin MAX rewarded ad: a failed load is retried once after 2 s; the next retry is armed
// again only when an ad has been found ready. The reward reaches the main thread through the
// dispatcher before the caller's callback runs.
#include "monetization/ads/applovin/applovin_full_screen.h"

namespace ov {

class ApplovinRewarded : public ApplovinFullScreenUnit<RewardedAdUnit, &RewardedAdUnit::LoadRewarded> {
public:
    explicit ApplovinRewarded(bool requestAdOnFail);
    bool requestAdOnFail;

    void LoadRewarded() override;
    void ShowRewarded(const std::string& placementName, std::function<void()> onRewardedCallback) override;
    bool HasRewarded(bool doRequest) override;

private:
    void addEvents(MaxAdEvents& events) override;
};

}  // namespace ov
