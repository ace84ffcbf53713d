#pragma once
// The AppLovin MAX banner: created and loading at initialisation, refreshed by MAX while it loads
// well. A failed load turns the refresh off and hands the slot to the other network while banners
// are wanted; this banner tries again after a capped back-off (2, 4, ... 64 s) rather than at once,
// so an offline device or a failing network cannot spin in a loop.
#include "monetization/ads/ad_units.h"

namespace ov {

enum class AutoRefresh { NotSet = 0, Enabled = 1, Disabled = 2 };

constexpr const char* autoRefreshName(AutoRefresh r) {
    constexpr const char* names[] = {"NotSet", "Enabled", "Disabled"};
    return names[static_cast<int>(r)];
}

class ApplovinBanner : public BannerAdUnit {
public:
    AutoRefresh refreshStatus = AutoRefresh::NotSet;
    int retryAttempt = 0;

    void Initialize(const std::string& id) override;
    void CreateBanner();
    void SetBannerAutoRefreshStatus(AutoRefresh value);
    bool HasBanner() override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool IsBannerActive() override { return _isBannerActive; }

private:
    void OnLoaded();
    void OnLoadFailed(const std::string& message);
    bool waitingToRetry_ = false;
};

}  // namespace ov
