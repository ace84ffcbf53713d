/*
 * Runs one AdMob banner view through a single load and hands the banner slot back when that view
 * fails to load or is collapsed. HasBanner marks the banner as wanted and starts the load; the
 * library's events, moved to the main thread, then reach OnLoaded, OnLoadFailed and OnCollapsed.
 * bannerStatus tells those handlers whether the banner is still wanted, while bannerFlag records
 * that the load has been spent.
 */
#include "monetization/ads/admob/admob_collapsible_banner.h"

#include "monetization/ads/admob/admob_banner_position.h"
#include "monetization/ads/admob/admob_revenue.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/remote/remote_config_manager.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/monetization_constants.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/outside_services.h"

namespace ov {
namespace {
constexpr float kHideAfterCollapse = 3.0f;
}

void AdmobCollapsibleBanner::Initialize(const std::string& id) {
    // No collapsible banner on the first launch.
    if (MonetizationPreferences::SessionCount.Get() <= 1 || !RemoteConfigManager::Configuration().UseAdmobCollapsible)
        return;
    // Set only past the guard above: otherwise the id stays unset, and the empty-id checks in
    // HasBanner and LoadBanner keep the unit idle.
    adUnitId = id;
    Message::Log(Tag::Admob, "CollapsibleBanner is initialized");
}

bool AdmobCollapsibleBanner::HasBanner() {
    if (IsAdUnitEmpty() || bannerFlag) return false;
    // Must be set before the load starts, since OnLoaded destroys a view that is no longer wanted.
    bannerStatus = true;
    if (bannerView && isLoaded) return true;
    LoadBanner();
    return false;
}

void AdmobCollapsibleBanner::LoadBanner() {
    if (IsAdUnitEmpty()) return;
    if (bannerView) bannerView->Destroy();
    bannerView = OutsideServices::admob().CreateBannerView(adUnitId, AdSize::Banner(),
                                                           admobPositionOf(bannerInfo.BannerPosition));
    BannerViewEvents events;
    events.OnAdFullScreenContentClosed = onMainThread([this] { OnCollapsed(); });
    events.OnBannerAdLoadFailed = onMainThread([this](const std::string& error) { OnLoadFailed(error); });
    events.OnBannerAdLoaded = onMainThread([this] { OnLoaded(); });
    // A click can take the player out of the app, so the app-open timer is pushed on to keep an
    // app-open ad from greeting the return.
    events.OnAdClicked = onMainThread([] { AdsManager::ExtendAppOpenTime(); });
    events.OnAdPaid = onMainThread([this](const AdValue& value) {
        reportAdmobRevenue(AdFormat::CollapsibleBanner, adUnitId, value,
                           isCollapsible ? "collapsible" : "non_collapsible");
    });
    bannerView->SetEvents(std::move(events));
    AdRequest request = MonetizationConstants::CreateAdRequest();
    const std::string position = bannerPositionName(bannerInfo.BannerPosition);
    request.AddExtra("collapsible", position.find("Top") != std::string::npos ? "top" : "bottom");
    bannerView->LoadAd(request);
    // Not cleared by DestroyBanner, so after a failure or a destroy HasBanner still answers false
    // and no second load begins.
    bannerFlag = true;
}

void AdmobCollapsibleBanner::OnLoaded() {
    isLoaded = true;
    Message::Log(Tag::Admob, "CollapsibleBanner loaded");
    // HideBanner may have run while the load was in flight; the late view is then destroyed
    // instead of kept.
    if (!bannerStatus)
        DestroyBanner();
    else
        isCollapsible = bannerView && bannerView->IsCollapsible();
}

void AdmobCollapsibleBanner::OnLoadFailed(const std::string& error) {
    Message::LogError(Tag::Admob, "CollapsibleBanner failed to load : " + error);
    // bannerStatus has to be read before DestroyBanner clears it. bannerFlag is still set here, so
    // this ShowBanner cannot restart the failed load and goes to another unit.
    if (bannerStatus) AdsManager::ShowBanner();
    DestroyBanner();
}

void AdmobCollapsibleBanner::OnCollapsed() {
    if (isCollapsible) after(kHideAfterCollapse, [this] { HideBannerWithDelay(); });
    // Cleared at once, so a second close event does not schedule a second hide.
    isCollapsible = false;
}

void AdmobCollapsibleBanner::HideBannerWithDelay() {
    // If the banner was hidden during the 3 s wait, bannerStatus is false and the slot is not
    // claimed again.
    if (bannerStatus) AdsManager::ShowBanner();
    HideBanner();
}

void AdmobCollapsibleBanner::ShowBanner() {
    bannerStatus = true;
    if (bannerView) bannerView->Show();
    Message::Log(Tag::Admob, "CollapsibleBanner is showing");
}

void AdmobCollapsibleBanner::HideBanner() {
    bannerStatus = false;
    if (!bannerView) return;
    bannerView->Hide();
    Message::Log(Tag::Admob, "CollapsibleBanner is hidden");
}

void AdmobCollapsibleBanner::DestroyBanner() {
    bannerStatus = false;
    isLoaded = false;
    if (!bannerView) return;
    Message::Log(Tag::Admob, "CollapsibleBanner is destroyed");
    bannerView->Destroy();
    bannerView.reset();
}

}  // namespace ov
