#pragma once
// The AppLovin MAX app-open ad. A failed load waits for the next request. Banners are hidden while
// it shows and resumed when it closes or fails to show.
#include "monetization/ads/ad_units.h"

namespace ov {

class ApplovinAppopen : public AppOpenAdUnit {
public:
    void Initialize(const std::string& id) override;
    void LoadAppOpen() override;
    void ShowAppOpen(const std::string& placementName) override;
    bool HasAppOpen(bool doRequest) override;
};

}  // namespace ov
