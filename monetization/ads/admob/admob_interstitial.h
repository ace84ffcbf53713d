#pragma once
// An AdMob interstitial: loads when initialised and again after each close; a failed load is
// dropped (the AppLovin interstitial serves first and retries on its own).
#include <memory>

#include "monetization/ads/ad_units.h"
#include "monetization/ads/admob/admob_client.h"

namespace ov {

class AdmobInterstitial : public IntersitialAdUnit {
public:
    std::shared_ptr<IAdmobFullScreenAd> interstitialAd;

    void Initialize(const std::string& id) override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placementName) override;
    bool HasInterstitial(bool doRequest) override;

private:
    void OnLoaded(std::shared_ptr<IAdmobFullScreenAd> ad, const std::string& error);
};

}  // namespace ov
