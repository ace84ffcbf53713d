#pragma once
// An AdMob app-open ad: one load at a time, none while one is visible; a failed load waits for the
// next request. Banners are hidden while it shows and resumed when it closes or fails to show.
#include <memory>

#include "monetization/ads/ad_units.h"
#include "monetization/ads/admob/admob_client.h"

namespace ov {

class AdmobAppOpen : public AppOpenAdUnit {
public:
    bool isLoadingAd = false;
    std::shared_ptr<IAdmobFullScreenAd> appOpenAd;

    void Initialize(const std::string& id) override;
    void LoadAppOpen() override;
    void ShowAppOpen(const std::string& placementName) override;
    bool HasAppOpen(bool doRequest) override;

private:
    void OnLoaded(std::shared_ptr<IAdmobFullScreenAd> ad, const std::string& error);
    /// Clears the visible flag and lets go of the held ad.
    void Destroy();
};

}  // namespace ov
