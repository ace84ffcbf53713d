#include "monetization/ads/admob/admob_app_open.h"

#include "engine/core/log.h"
#include "monetization/ads/admob/admob_revenue.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/monetization_constants.h"
#include "monetization/sdk/outside_services.h"

namespace ov {

void AdmobAppOpen::Initialize(const std::string& id) {
    adUnitId = id;
    if (!IsAdUnitEmpty()) LoadAppOpen();
    eng::Log::info("Admob app open : " + id);
}

void AdmobAppOpen::LoadAppOpen() {
    if (IsAdUnitEmpty() || isAppOpenVisible || isLoadingAd) return;
    isLoadingAd = true;
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
    OutsideServices::admob().LoadAppOpenAd(adUnitId, MonetizationConstants::CreateAdRequest(),
                                           onMainThread([this](const std::shared_ptr<IAdmobFullScreenAd>& ad,
                                                               const std::string& error) { OnLoaded(ad, error); }));
}

void AdmobAppOpen::OnLoaded(std::shared_ptr<IAdmobFullScreenAd> ad, const std::string& error) {
    isLoadingAd = false;
    if (!ad) {
        Message::LogError(Tag::Admob, "Appopen failed to load : " + error);
        Destroy();
        return;
    }
    appOpenAd = ad;
    FullScreenAdEvents events;
    events.OnAdFullScreenContentOpened = onMainThread([this] { isAppOpenVisible = true; });
    events.OnAdFullScreenContentClosed = onMainThread([this] {
        Message::Log(Tag::Admob, "Appopen Closed");
        AdsManager::ResumeAllBanners();
        Destroy();
        LoadAppOpen();
    });
    // The banners were hidden for this ad: bring them back when it cannot show.
    events.OnAdFullScreenContentFailed = onMainThread([this](const std::string& showError) {
        Message::LogError(Tag::Admob, "Appopen failed to show : " + showError);
        Destroy();
        AdsManager::ResumeAllBanners();
    });
    events.OnAdPaid = onMainThread(
        [this](const AdValue& value) { reportAdmobRevenue(AdFormat::AppOpen, adUnitId, value, placementName); });
    ad->SetEvents(std::move(events));
    if (showAppOpenOnLoad) {
        AdsManager::ShowAppOpenOnLoad(false);
        AdsManager::ExtendAppOpenTime();
        ShowAppOpen("on_first_load");
    }
}

bool AdmobAppOpen::HasAppOpen(bool doRequest) {
    if (IsAdUnitEmpty() || isAppOpenVisible || isLoadingAd) return false;
    const bool ready = appOpenAd && appOpenAd->CanShowAd();
    if (!ready && doRequest) LoadAppOpen();
    return ready;
}

void AdmobAppOpen::ShowAppOpen(const std::string& placement) {
    Message::Log(Tag::Admob, "Appopen Showed: " + placement);
    placementName = placement;
    AdsManager::HideAllBanners();
    if (appOpenAd) appOpenAd->Show();
}

void AdmobAppOpen::Destroy() {
    isAppOpenVisible = false;
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
}

}  // namespace ov
