/*
 * Runs the app-open cycle on top of AdmobFullScreenUnit: load, hold, show, and load again after
 * closing. isLoadingAd and isAppOpenVisible together gate the cycle, so each outcome has to clear
 * the flag it ends or further loads are refused.
 */
#include "monetization/ads/admob/admob_app_open.h"

#include "monetization/ads/ads_manager.h"

namespace ov {

AdmobAppOpen::AdmobAppOpen()
    : AdmobFullScreenUnit({"app open", "Appopen", AdFormat::AppOpen, &IAdmobClient::LoadAppOpenAd}) {}

void AdmobAppOpen::LoadAppOpen() {
    if (IsAdUnitEmpty() || isAppOpenVisible || isLoadingAd) return;
    // Set before startLoad, so an outcome reported during that call can still clear it.
    isLoadingAd = true;
    startLoad();
}

void AdmobAppOpen::addEvents(FullScreenAdEvents& events) {
    events.OnAdFullScreenContentOpened = onMainThread([this] { isAppOpenVisible = true; });
    // The banners were hidden for this ad: bring them back when it cannot show.
    events.OnAdFullScreenContentFailed = onMainThread([this](const std::string& showError) {
        Message::LogError(Tag::Admob, "Appopen failed to show : " + showError);
        // No reload is started here; the next LoadAppOpen, or HasAppOpen with doRequest, fetches
        // another ad.
        Destroy();
        AdsManager::ResumeAllBanners();
    });
}

void AdmobAppOpen::onClosed() {
    Message::Log(Tag::Admob, "Appopen Closed");
    AdsManager::ResumeAllBanners();
    // Must come before LoadAppOpen: it clears isAppOpenVisible, and with that flag still set the
    // load would return at once.
    Destroy();
    LoadAppOpen();
}

void AdmobAppOpen::onLoadFailed() {
    isLoadingAd = false;
    Destroy();
}

void AdmobAppOpen::onAdHeld() {
    isLoadingAd = false;
    // Without a pending show-on-load request the ad is just kept until ShowAppOpen is called.
    if (!showAppOpenOnLoad) return;
    AdsManager::ShowAppOpenOnLoad(false);
    AdsManager::ExtendAppOpenTime();
    ShowAppOpen("on_first_load");
}

bool AdmobAppOpen::HasAppOpen(bool doRequest) {
    if (IsAdUnitEmpty() || isAppOpenVisible || isLoadingAd) return false;
    const bool ready = canShowAd();
    // The load only begins here and the answer stays false; the new ad can be reported by a later
    // call at the earliest.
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
    dropAd();
}

}  // namespace ov
