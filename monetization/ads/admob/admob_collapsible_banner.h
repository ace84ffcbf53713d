#pragma once
// The AdMob collapsible banner: from the second launch on, and while remotely allowed, it loads
// once per process on the first request and is displayed by the library as soon as it loads. When
// the player collapses it, the banner slot goes back to the ads manager after 3 s.
#include <memory>

#include "monetization/ads/ad_units.h"
#include "monetization/ads/admob/admob_client.h"

namespace ov {

class AdmobCollapsibleBanner : public BannerAdUnit {
public:
    bool bannerStatus = false;
    bool isLoaded = false;
    std::shared_ptr<IAdmobBannerView> bannerView;
    bool isCollapsible = false;
    bool bannerFlag = false;

    AdFormat AdType() const override { return AdFormat::CollapsibleBanner; }
    void Initialize(const std::string& id) override;
    void LoadBanner() override;
    bool HasBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool IsBannerActive() override { return bannerFlag; }
    void HideBannerWithDelay();

private:
    void OnLoaded();
    void OnLoadFailed(const std::string& error);
    void OnCollapsed();
};

}  // namespace ov
