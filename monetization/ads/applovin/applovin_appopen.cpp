/*
 * Drives the app-open ad from load to close. A load that arrives while showAppOpenOnLoad is set
 * shows the ad at once; other loads wait for a ShowAppOpen call. isAppOpenVisible follows the
 * displayed, failed and hidden events and holds back new loads while the ad is up.
 */
#include "monetization/ads/applovin/applovin_appopen.h"

#include "monetization/ads/ads_manager.h"
#include "monetization/sdk/logger_service.h"

namespace ov {

ApplovinAppopen::ApplovinAppopen()
    : ApplovinFullScreenUnit(
          {MaxAdFormat::AppOpen, AdFormat::AppOpen, &IMaxClient::LoadAppOpenAd, &IMaxClient::IsAppOpenAdReady}) {}

void ApplovinAppopen::addEvents(MaxAdEvents& events) {
    events.OnAdLoadedEvent = onMainThread([this](const std::string&, const MaxAdInfo&) {
        if (!showAppOpenOnLoad) return;
        AdsManager::ShowAppOpenOnLoad(false);
        AdsManager::ExtendAppOpenTime();
        ShowAppOpen("on_first_load");
    });
    events.OnAdDisplayedEvent = onMainThread([this](const std::string&, const MaxAdInfo&) { isAppOpenVisible = true; });
    // The banners were hidden for this ad: bring them back when it cannot show.
    events.OnAdDisplayFailedEvent =
        onMainThread([this](const std::string&, const MaxErrorInfo& error, const MaxAdInfo&) {
            Message::LogError(Tag::Applovin, "Appopen failed to show : " + error.Message);
            // No reload starts here: the unit loads again when next asked through HasAppOpen or
            // LoadAppOpen.
            isAppOpenVisible = false;
            AdsManager::ResumeAllBanners();
        });
}

void ApplovinAppopen::onHidden() {
    Message::Log(Tag::Applovin, "Appopen Closed");
    AdsManager::ResumeAllBanners();
    // Must come before LoadAppOpen, which does nothing while this flag is set; otherwise the next
    // ad would not be loaded.
    isAppOpenVisible = false;
    LoadAppOpen();
}

void ApplovinAppopen::LoadAppOpen() {
    if (!isAppOpenVisible) startLoad();
}

// While the ad is visible this returns false without reaching readyOrLoad, so even doRequest
// starts no load.
bool ApplovinAppopen::HasAppOpen(bool doRequest) { return !isAppOpenVisible && readyOrLoad(doRequest); }

void ApplovinAppopen::ShowAppOpen(const std::string& placement) {
    placementName = placement;
    AdsManager::HideAllBanners();
    OutsideServices::max().ShowAppOpenAd(adUnitId, placement);
    Message::Log(Tag::Applovin, "Appopen Showed: " + placement);
}

}  // namespace ov
