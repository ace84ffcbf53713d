#pragma once
// An AdMob interstitial: loads when initialised and again after each close; a failed load is
// dropped (the AppLovin interstitial serves first and retries on its own).
#include <memory>

#include "monetization/ads/admob/admob_full_screen.h"

namespace ov {

class AdmobInterstitial : public AdmobFullScreenUnit<IntersitialAdUnit, &IntersitialAdUnit::LoadInterstitial> {
public:
    AdmobInterstitial();
    std::shared_ptr<IAdmobFullScreenAd> interstitialAd;

    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placementName) override;
    /// `doRequest` is not honoured: the next load follows the close.
    bool HasInterstitial(bool doRequest) override;

private:
    std::shared_ptr<IAdmobFullScreenAd>& heldAd() override { return interstitialAd; }
};

}  // namespace ov
