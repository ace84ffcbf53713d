/*
 * Manages one AdMob banner view: LoadBanner replaces the view and starts a request, and the queued
 * events then update the flags and show or hide the result. isLoading blocks overlapping requests,
 * hasBanner records a finished load, and _isBannerActive follows what was last asked of the view.
 */
#include "monetization/ads/admob/admob_banner.h"

#include "monetization/ads/admob/admob_banner_position.h"
#include "monetization/ads/admob/admob_revenue.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/monetization_constants.h"
#include "monetization/sdk/outside_services.h"

namespace ov {

bool AdmobBanner::HasBanner() {
    // When nothing is loaded yet the query itself starts a load and answers false, so callers can
    // poll it until the banner arrives.
    if (hasBanner) return bannerView != nullptr;
    LoadBanner();
    return false;
}

void AdmobBanner::LoadBanner() {
    if (isLoading) {
        Message::LogWarning(Tag::Admob, "Banner is already loading");
        return;
    }
    const AdSize size =
        bannerInfo.bannerSize == BannerSize::Simple_320x50 ? AdSize::Banner() : AdSize::FullWidthAnchoredAdaptive();
    // The old view is destroyed before its pointer is overwritten; otherwise it could stay on
    // screen with nothing left to hide it.
    if (bannerView) bannerView->Destroy();
    bannerView = OutsideServices::admob().CreateBannerView(adUnitId, size, admobPositionOf(bannerInfo.BannerPosition));
    BannerViewEvents events;
    events.OnBannerAdLoadFailed = onMainThread([this](const std::string& error) {
        isLoading = hasBanner = _isBannerActive = false;
        Message::LogError(Tag::Admob, "Banner failed to load : " + error);
    });
    events.OnBannerAdLoaded = onMainThread([this] {
        isLoading = false;
        hasBanner = _isBannerActive = true;
        Message::Log(Tag::Admob, "Banner ad loaded");
        // A view displays itself as soon as it loads, so a banner that is not wanted at this
        // moment has to be hidden explicitly.
        if (AdsManager::BannerStatus)
            AdsManager::ShowBanner();
        else
            HideBanner();
    });
    events.OnAdClicked = onMainThread([] { AdsManager::ExtendAppOpenTime(); });
    events.OnAdPaid =
        onMainThread([this](const AdValue& value) { reportAdmobRevenue(AdFormat::Banner, adUnitId, value, "none"); });
    // Attached before LoadAd, so that a quick answer finds its handlers in place.
    bannerView->SetEvents(std::move(events));
    bannerView->LoadAd(MonetizationConstants::CreateAdRequest());
    Message::Log(Tag::Admob, "Banner is loading");
    // The handlers run in a later per-frame pass, so they clear this flag after it is set, even
    // when the library answers at once.
    isLoading = true;
}

void AdmobBanner::ShowBanner() {
    if (bannerView) bannerView->Show();
    _isBannerActive = true;
    Message::Log(Tag::Admob, "Banner is showing");
}

void AdmobBanner::HideBanner() {
    _isBannerActive = false;
    if (bannerView) bannerView->Hide();
    Message::Log(Tag::Admob, "Banner is hidden");
}

void AdmobBanner::DestroyBanner() {
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
    // With hasBanner cleared, the next HasBanner call goes back to LoadBanner instead of reporting
    // the view just released.
    hasBanner = _isBannerActive = false;
    Message::Log(Tag::Admob, "Banner is destroyed");
}

}  // namespace ov
