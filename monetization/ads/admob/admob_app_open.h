#pragma once
// An AdMob app-open ad: one load at a time, none while one is visible; a failed load waits for the
// next request. Banners are hidden while it shows and resumed when it closes or fails to show.
#include <memory>

#include "monetization/ads/admob/admob_full_screen.h"

namespace ov {

class AdmobAppOpen : public AdmobFullScreenUnit<AppOpenAdUnit, &AppOpenAdUnit::LoadAppOpen> {
public:
    AdmobAppOpen();
    bool isLoadingAd = false;
    std::shared_ptr<IAdmobFullScreenAd> appOpenAd;

    void LoadAppOpen() override;
    void ShowAppOpen(const std::string& placementName) override;
    bool HasAppOpen(bool doRequest) override;

private:
    std::shared_ptr<IAdmobFullScreenAd>& heldAd() override { return appOpenAd; }
    void addEvents(FullScreenAdEvents& events) override;
    void onClosed() override;
    void onLoadFailed() override;
    void onAdHeld() override;
    /// Clears the visible flag and lets go of the held ad.
    void Destroy();
};

}  // namespace ov
