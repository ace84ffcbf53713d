#pragma once
// The AppLovin MAX interstitial: loads when initialised and after each close; a failed load is
// retried after 2, 4, 8, 16, 32 and then 64 s, and a load resets that back-off.
#include "monetization/ads/applovin/applovin_full_screen.h"

namespace ov {

class ApplovinInterstitial : public ApplovinFullScreenUnit<IntersitialAdUnit, &IntersitialAdUnit::LoadInterstitial> {
public:
    ApplovinInterstitial();
    int retryAttempt = 0;

    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placementName) override;
    bool HasInterstitial(bool doRequest) override;

private:
    void addEvents(MaxAdEvents& events) override;
    bool retryPending_ = false;
};

}  // namespace ov
