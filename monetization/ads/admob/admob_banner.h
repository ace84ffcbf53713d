#pragma once
// A plain AdMob banner (320x50 or anchored adaptive at full width). Available to a registry; the
// SDK's own registries do not list it.
#include <memory>

#include "monetization/ads/ad_units.h"
#include "monetization/ads/admob/admob_client.h"

namespace ov {

class AdmobBanner : public BannerAdUnit {
public:
    std::shared_ptr<IAdmobBannerView> bannerView;

    void Initialize(const std::string& id) override { adUnitId = id; }
    void LoadBanner() override;
    bool HasBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool IsBannerActive() override { return _isBannerActive; }
};

}  // namespace ov
