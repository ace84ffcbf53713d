/*
 * Keeps one MAX banner in step with AdsManager::BannerStatus, which says whether banners are
 * wanted. Initialize subscribes the events and then creates the banner; each result comes back on
 * the main thread through OnLoaded or OnLoadFailed, which update isLoading and hasBanner and,
 * while banners are wanted, go back to AdsManager::ShowBanner. LoadBanner checks isLoading and
 * waitingToRetry_, so repeated requests do not pile up.
 */
#include "monetization/ads/applovin/applovin_banner.h"

#include "monetization/ads/ads_manager.h"
#include "monetization/ads/applovin/applovin_revenue.h"
#include "monetization/ads/retry_backoff.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/outside_services.h"

namespace ov {
namespace {
constexpr float kSimpleBannerWidth = 320;
}

void ApplovinBanner::Initialize(const std::string& id) {
    adUnitId = id;
    MaxAdEvents events;
    events.OnAdLoadedEvent = onMainThread([this](const std::string&, const MaxAdInfo&) { OnLoaded(); });
    events.OnAdLoadFailedEvent =
        onMainThread([this](const std::string&, const MaxErrorInfo& error) { OnLoadFailed(error.Message); });
    events.OnAdRevenuePaidEvent = onMainThread(
        [](const std::string&, const MaxAdInfo& info) { reportMaxRevenue(AdFormat::Banner, info, "adaptive"); });
    events.OnAdClickedEvent =
        onMainThread([](const std::string&, const MaxAdInfo&) { AdsManager::ExtendAppOpenTime(); });
    // Subscribed before the banner is created, because creation starts the first load and its
    // result could otherwise be missed.
    OutsideServices::max().Subscribe(MaxAdFormat::Banner, std::move(events));
    CreateBanner();
}

void ApplovinBanner::CreateBanner() {
    IMaxClient& max = OutsideServices::max();
    max.CreateBanner(adUnitId, maxPositionOf(bannerInfo.BannerPosition));
    if (bannerInfo.bannerSize == BannerSize::Simple_320x50)
        max.SetBannerWidth(adUnitId, kSimpleBannerWidth);
    else
        max.SetBannerExtraParameter(adUnitId, "adaptive_banner", "true");
    SetBannerAutoRefreshStatus(AutoRefresh::Enabled);
    Message::Log(Tag::Applovin, std::string("BANNER IS CREATED & LOADING, SIZE : ") +
                                    bannerSizeName(bannerInfo.bannerSize) +
                                    ", Position : " + bannerPositionName(bannerInfo.BannerPosition));
    // Creation already starts a load, so LoadBanner must refuse another until the result arrives.
    isLoading = true;
}

void ApplovinBanner::SetBannerAutoRefreshStatus(AutoRefresh value) {
    // Skips a state already set, so the call OnLoaded makes after each load does not reach MAX
    // again. NotSet lets the first call through.
    if (refreshStatus != AutoRefresh::NotSet && refreshStatus == value) return;
    refreshStatus = value;
    Message::LogWarning(Tag::Applovin, std::string("BANNER REFRESH : ") + autoRefreshName(value));
    if (value == AutoRefresh::Enabled)
        OutsideServices::max().StartBannerAutoRefresh(adUnitId);
    else
        OutsideServices::max().StopBannerAutoRefresh(adUnitId);
}

bool ApplovinBanner::HasBanner() {
    // LoadBanner does not set hasBanner itself; OnLoaded does once the ad arrives, so callers have
    // to ask again later.
    if (!hasBanner) LoadBanner();
    return hasBanner;
}

void ApplovinBanner::LoadBanner() {
    if (IsAdUnitEmpty()) return;
    if (isLoading) {
        Message::LogWarning(Tag::Applovin, "BANNER IS ALREADY LOADING");
        return;
    }
    if (waitingToRetry_) return;
    isLoading = true;
    Message::LogWarning(Tag::Applovin, "BANNER IS LOADING");
    OutsideServices::max().LoadBanner(adUnitId);
}

void ApplovinBanner::OnLoaded() {
    isLoading = false;
    hasBanner = true;
    retryAttempt = 0;
    Message::Log(Tag::Applovin, "BANNER IS LOADED");
    SetBannerAutoRefreshStatus(AutoRefresh::Enabled);
    if (AdsManager::BannerStatus)
        AdsManager::ShowBanner();
    else
        HideBanner();
}

void ApplovinBanner::OnLoadFailed(const std::string& message) {
    isLoading = false;
    hasBanner = false;
    _isBannerActive = false;
    SetBannerAutoRefreshStatus(AutoRefresh::Disabled);
    HideBanner();
    Message::LogError(Tag::Applovin, "BANNER FAILED TO LOAD : " + message);
    // The first failure makes this 1 and waits 2 s, a second in a row makes it 2 and waits 4 s;
    // OnLoaded sets it back to 0.
    retryAttempt += 1;
    // Must be set before the AdsManager::ShowBanner call at the end: if that asks HasBanner here,
    // LoadBanner then returns early instead of repeating the failed load at once.
    waitingToRetry_ = true;
    after(retryBackoffSeconds(retryAttempt), [this] {
        // Cleared first so that a HasBanner call made through ShowBanner can start the retry. If
        // banners are not wanted now, nothing loads until HasBanner or LoadBanner is next called.
        waitingToRetry_ = false;
        if (AdsManager::BannerStatus) AdsManager::ShowBanner();
    });
    // Another network's banner may serve meanwhile.
    if (AdsManager::BannerStatus) AdsManager::ShowBanner();
}

void ApplovinBanner::ShowBanner() {
    if (IsAdUnitEmpty()) return;
    Message::Log(Tag::Applovin, "BANNER IS SHOWING");
    _isBannerActive = true;
    OutsideServices::max().ShowBanner(adUnitId);
}

void ApplovinBanner::HideBanner() {
    // AdsManager hides every network's banner, MAX's too when it never started.
    if (IsAdUnitEmpty()) return;
    Message::Log(Tag::Applovin, "BANNER IS HIDDEN");
    _isBannerActive = false;
    OutsideServices::max().HideBanner(adUnitId);
}

void ApplovinBanner::DestroyBanner() {
    Message::Log(Tag::Applovin, "BANNER IS DESTROYED");
    HideBanner();
}

}  // namespace ov
