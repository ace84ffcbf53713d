#include "monetization/ads/applovin/applovin_appopen.h"

#include "monetization/ads/ads_manager.h"
#include "monetization/ads/applovin/applovin_revenue.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/outside_services.h"

namespace ov {

void ApplovinAppopen::Initialize(const std::string& id) {
    adUnitId = id;
    if (IsAdUnitEmpty()) return;
    MaxAdEvents events;
    events.OnAdLoadedEvent = onMainThread([this](const std::string&, const MaxAdInfo&) {
        if (!showAppOpenOnLoad) return;
        AdsManager::ShowAppOpenOnLoad(false);
        AdsManager::ExtendAppOpenTime();
        ShowAppOpen("on_first_load");
    });
    events.OnAdHiddenEvent = onMainThread([this](const std::string&, const MaxAdInfo&) {
        Message::Log(Tag::Applovin, "Appopen Closed");
        AdsManager::ResumeAllBanners();
        isAppOpenVisible = false;
        LoadAppOpen();
    });
    events.OnAdDisplayedEvent = onMainThread([this](const std::string&, const MaxAdInfo&) { isAppOpenVisible = true; });
    // The banners were hidden for this ad: bring them back when it cannot show.
    events.OnAdDisplayFailedEvent =
        onMainThread([this](const std::string&, const MaxErrorInfo& error, const MaxAdInfo&) {
            Message::LogError(Tag::Applovin, "Appopen failed to show : " + error.Message);
            isAppOpenVisible = false;
            AdsManager::ResumeAllBanners();
        });
    events.OnAdRevenuePaidEvent = onMainThread([this](const std::string&, const MaxAdInfo& info) {
        reportMaxRevenue(AdFormat::AppOpen, info, placementName);
    });
    OutsideServices::max().Subscribe(MaxAdFormat::AppOpen, std::move(events));
    LoadAppOpen();
}

void ApplovinAppopen::LoadAppOpen() {
    if (IsAdUnitEmpty() || isAppOpenVisible) return;
    OutsideServices::max().LoadAppOpenAd(adUnitId);
}

bool ApplovinAppopen::HasAppOpen(bool doRequest) {
    if (IsAdUnitEmpty() || isAppOpenVisible) return false;
    const bool ready = OutsideServices::max().IsAppOpenAdReady(adUnitId);
    if (!ready && doRequest) LoadAppOpen();
    return ready;
}

void ApplovinAppopen::ShowAppOpen(const std::string& placement) {
    placementName = placement;
    AdsManager::HideAllBanners();
    OutsideServices::max().ShowAppOpenAd(adUnitId, placement);
    Message::Log(Tag::Applovin, "Appopen Showed: " + placement);
}

}  // namespace ov
