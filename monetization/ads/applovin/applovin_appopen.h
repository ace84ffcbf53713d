#pragma once
// The AppLovin MAX app-open ad. A failed load waits for the next request. Banners are hidden while
// it shows and resumed when it closes or fails to show.
#include "monetization/ads/applovin/applovin_full_screen.h"

namespace ov {

class ApplovinAppopen : public ApplovinFullScreenUnit<AppOpenAdUnit, &AppOpenAdUnit::LoadAppOpen> {
public:
    ApplovinAppopen();

    void LoadAppOpen() override;
    void ShowAppOpen(const std::string& placementName) override;
    bool HasAppOpen(bool doRequest) override;

private:
    void addEvents(MaxAdEvents& events) override;
    void onHidden() override;
};

}  // namespace ov
