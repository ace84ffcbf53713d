/*
 * Decides which network serves each ad format and when timed ads may appear. Initialize builds the
 * registries in adNetworks, and the show methods walk that list through firstReady, taking the
 * first unit that reports itself ready and leaving the rest unasked. Shared static state ties the
 * formats together: the status flags remember what is wanted, and the two timers are pushed on by
 * interstitials and rewarded ads alike, so full-screen ads do not follow each other closely. The
 * registries must exist before positions or app-open settings are handed out.
 */
#include "monetization/ads/ads_manager.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/float_chars.h"
#include "engine/core/time.h"
#include "monetization/ads/admob/ad_network_admob.h"
#include "monetization/ads/admob/admob_app_open.h"
#include "monetization/ads/admob/admob_collapsible_banner.h"
#include "monetization/ads/admob/admob_interstitial.h"
#include "monetization/ads/admob/admob_rewarded.h"
#include "monetization/ads/applovin/ad_network_applovin.h"
#include "monetization/ads/applovin/applovin_appopen.h"
#include "monetization/ads/applovin/applovin_banner.h"
#include "monetization/ads/applovin/applovin_interstitial.h"
#include "monetization/ads/applovin/applovin_mrec.h"
#include "monetization/ads/applovin/applovin_rewarded.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/internet/internet_panel_manager.h"
#include "monetization/remote/remote_config_manager.h"
#include "monetization/sdk/boxed.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/mobile_toast.h"
#include "monetization/sdk/monetization_constants.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/outside_services.h"

namespace ov {
namespace {
constexpr float kMaxInterstitialTimeLeft = 1000;

float now() { return eng::Time::time(); }

bool adsRemoved() { return MonetizationPreferences::AdsRemovedForSession.Get(); }

/// Two decimals, whatever the locale.
std::string fixed2(float value) {
    std::array<char, 32> buffer{};
    // No terminator is relied on: the string ends at result.ptr. Callers clamp the value first, so
    // the longest interstitial text, 1000.00, takes 7 of the 32 characters.
    auto result = eng::toChars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    return std::string(buffer.data(), result.ptr);
}

/// Every unit of kind T, one per initialised registry (or per registry), in priority order.
template <class T, class F>
void forEachUnit(bool initialisedOnly, F&& fn) {
    // With initialisedOnly false, units of networks that have not finished starting are visited
    // too, which suits settings and hiding.
    for (auto& network : AdsManager::adNetworks) {
        if (initialisedOnly && !network->IsInitialized()) continue;
        T* unit = nullptr;
        if (network->TryGetAdType(unit)) fn(*unit);
    }
}

/// The first unit of kind T in an initialised registry that answers `ready`, with its registry's
/// index; nullptr when none does.
template <class T, class Ready>
T* firstReady(Ready&& ready, int* index = nullptr) {
    // The order of adNetworks is the priority. `ready` may start a load as a side effect, so
    // stopping at the first success also means that lower-priority units are not asked to load
    // needlessly.
    for (std::size_t i = 0; i < AdsManager::adNetworks.size(); ++i) {
        auto& network = AdsManager::adNetworks[i];
        if (!network->IsInitialized()) continue;
        T* unit = nullptr;
        if (network->TryGetAdType(unit) && ready(*unit)) {
            if (index) *index = static_cast<int>(i);
            return unit;
        }
    }
    return nullptr;
}

}  // namespace

void AdsManager::Initialize(const AdUnitsConfiguration& adUnits) {
    Message::Log(Tag::SDK, "Initializing Ads");
    // Lets the first interstitial after this call be reported again.
    flag = false;
    TestAds = adUnits.TestAds;
    auto applovin = std::make_shared<AdNetworkController>(
        std::vector<std::shared_ptr<AdUnit>>{
            std::make_shared<ApplovinInterstitial>(), std::make_shared<ApplovinRewarded>(true),
            std::make_shared<ApplovinAppopen>(), std::make_shared<ApplovinBanner>(), std::make_shared<ApplovinMRec>()},
        std::make_shared<AdNetworkAppLovin>(), adUnits.Applovin);
    // Test mode swaps in the AdMob test units here; the AppLovin registry above gets its
    // configured units either way.
    auto admob = std::make_shared<AdNetworkController>(
        std::vector<std::shared_ptr<AdUnit>>{std::make_shared<AdmobInterstitial>(), std::make_shared<AdmobRewarded>(),
                                             std::make_shared<AdmobAppOpen>(),
                                             std::make_shared<AdmobCollapsibleBanner>()},
        std::make_shared<AdNetworkAdmob>(), TestAds ? MonetizationConstants::GetAdmobTestAds() : adUnits.Admob);
    // AppLovin is index 0 and AdMob index 1, the numbers ShowInterstitial reports. The list must
    // be filled before the next two calls, which walk it.
    adNetworks = {applovin, admob};
    // Comes before the networks start, because a banner view takes its position when it is
    // created, as the collapsible banner's LoadBanner does.
    SetBannersPosition(adUnits.BannerSettings);
    ShowAppOpenOnLoad(adUnits.ShowAppopenOnLoad);
    for (auto& network : adNetworks) network->Initialize();
    OutsideServices::gameAnalytics().Initialize();
    OutsideServices::gameAnalytics().SubscribeMaxImpressions();
    // The first interstitial also waits a full delay, counted from here.
    ExtendInterstitialTime();
}

// --- banners

void AdsManager::ShowBanner() {
    if (adsRemoved()) {
        Message::LogWarning(Tag::SDK, "Cannot show banner ad because ads are removed!");
        return;
    }
    // Set before the search, so the wish stands even when no unit is ready yet. With ads removed
    // the flag is left as it was.
    BannerStatus = true;
    Message::Log(Tag::SDK, "BannerStatus = " + textOf(BannerStatus));
    // HasBanner itself starts a load on a unit that is not ready.
    BannerAdUnit* chosen = firstReady<BannerAdUnit>([](BannerAdUnit& b) { return b.HasBanner(); });
    if (!chosen) return;
    // The others are hidden before the chosen one shows, so two banners do not overlap. For the
    // collapsible banner this also clears bannerStatus, and a load still in flight is then
    // destroyed on arrival.
    forEachUnit<BannerAdUnit>(false, [chosen](BannerAdUnit& b) {
        if (&b != chosen) b.HideBanner();
    });
    chosen->ShowBanner();
}

void AdsManager::HideBanner() {
    BannerStatus = false;
    Message::LogWarning(Tag::SDK, "HideBanner, Status = false");
    forEachUnit<BannerAdUnit>(true, [](BannerAdUnit& b) {
        // For the collapsible banner, active means that its load was started, not that it is
        // visible, so hiding also reaches a banner that is still loading.
        if (b.IsBannerActive()) b.HideBanner();
    });
}

void AdsManager::DestroyBanner() {
    BannerStatus = false;
    Message::LogWarning(Tag::SDK, "DestroyBanner, Status = false");
    forEachUnit<BannerAdUnit>(true, [](BannerAdUnit& b) {
        if (b.IsBannerActive()) b.DestroyBanner();
    });
}

void AdsManager::SetBannersPosition(const BannerInfo& bannerInfo) {
    for (auto& network : adNetworks)
        for (auto& unit : network->adUnits()) {
            // Goes through every unit rather than one per registry, and a unit that is both kinds
            // would receive both calls.
            if (auto* banner = dynamic_cast<BannerAdUnit*>(unit.get())) banner->SetBannerPosition(bannerInfo);
            if (auto* mrec = dynamic_cast<MRecAdUnit*>(unit.get())) mrec->SetMRecPosition(bannerInfo);
        }
}

void AdsManager::HideAllBanners() {
    // Both flags are copied before HideBanner and HideMRec clear them. A second call before
    // ResumeAllBanners would copy the cleared flags, and nothing would come back.
    BannerWasActive = BannerStatus;
    MRecWasActive = MRecStatus;
    if (BannerWasActive) HideBanner();
    if (MRecWasActive) HideMRec();
}

void AdsManager::ResumeAllBanners() {
    // Goes through ShowBanner, so the ads-removed check applies again and the serving unit is
    // chosen afresh.
    if (BannerWasActive) ShowBanner();
    if (MRecWasActive) ShowMRec();
}

// --- MRec

void AdsManager::ShowMRec() {
    if (adsRemoved()) {
        Message::LogWarning(Tag::SDK, "Cannot show mrec ad because ads are removed!");
        return;
    }
    // As with banners, the wish is kept even if no MRec is ready now.
    MRecStatus = true;
    if (MRecAdUnit* mrec = firstReady<MRecAdUnit>([](MRecAdUnit& m) { return m.HasMRec(); })) mrec->ShowMRec();
}

void AdsManager::HideMRec() {
    MRecStatus = false;
    forEachUnit<MRecAdUnit>(true, [](MRecAdUnit& m) { m.HideMRec(); });
}

void AdsManager::DestroyMRec() {
    MRecStatus = false;
    forEachUnit<MRecAdUnit>(true, [](MRecAdUnit& m) { m.DestroyMRec(); });
}

// --- interstitial

bool AdsManager::ReadyForNextInterstitial() {
    // Strictly later than the timer: with the timer at 30, a time of 12.5 gives false and logs
    // 17.50 left, exactly 30 is still too early, and 31 gives true with 0.00 left.
    const bool ready = now() > InterstitialTimer;
    const float left = std::clamp(InterstitialTimer - now(), 0.0f, kMaxInterstitialTimeLeft);
    Message::Log(Tag::SDK, "ReadyForNextInterstitial : " + textOf(ready) + ", TimeLeft : " + fixed2(left));
    return ready;
}

void AdsManager::ExtendInterstitialTime() {
    // Counts from now and does not add to the time left: a delay of 30 set at time 100 gives 130,
    // whatever the timer held before.
    InterstitialTimer = now() + static_cast<float>(RemoteConfigManager::Configuration().NextInterstitialDelay);
}

bool AdsManager::HasInterstitial() {
    if (!ReadyForNextInterstitial()) return false;
    // Passing false asks without requesting a load, so this can be used as a plain query.
    return firstReady<IntersitialAdUnit>([](IntersitialAdUnit& i) { return i.HasInterstitial(false); }) != nullptr;
}

void AdsManager::ShowInterstitial(const std::string& placementName) {
    if (adsRemoved()) {
        Message::LogWarning(Tag::SDK, "Cannot show interstitial ad because ads are removed!");
        return;
    }
    if (!ReadyForNextInterstitial()) return;
    int index = 0;
    // An AppLovin unit that is not ready starts a load when asked.
    IntersitialAdUnit* unit =
        firstReady<IntersitialAdUnit>([](IntersitialAdUnit& i) { return i.HasInterstitial(true); }, &index);
    // Returning before the timers are touched means that an attempt with nothing ready does not
    // use up the interval.
    if (!unit) return;
    // Sent once until Initialize or reset clears the flag; index 0 means that AppLovin served, 1
    // AdMob.
    if (!flag) {
        flag = true;
        AnalyticsManager::SendEvent("Extras", BoxedMap{{"FirstInterstitialNetworkIndex", std::to_string(index)}});
    }
    // Moved on before the ad opens, so that coming back from it does not bring up an app-open ad
    // straight away.
    DelayInterstitialAndAppOpenTime();
    unit->ShowInterstitial(placementName);
}

// --- rewarded

bool AdsManager::HasRewardedAd() {
    return firstReady<RewardedAdUnit>([](RewardedAdUnit& r) { return r.HasRewarded(false); }) != nullptr;
}

void AdsManager::ShowRewarded(const std::string& placementName, std::function<void()> UserReward) {
    // The ads-removed setting is not consulted here, so rewarded ads stay on offer. On either
    // early return below, UserReward is dropped without running.
    if (!InternetPanelManager::InternetAvailable()) {
        MobileToast::Show("Sorry, No Internet Connection!", true);
        return;
    }
    RewardedAdUnit* unit = firstReady<RewardedAdUnit>([](RewardedAdUnit& r) { return r.HasRewarded(true); });
    if (!unit) {
        MobileToast::Show("Video Ad not Available!", false);
        return;
    }
    // A rewarded ad also restarts the interstitial wait, sparing the player two full-screen ads in
    // a row.
    DelayInterstitialAndAppOpenTime();
    unit->ShowRewarded(placementName, std::move(UserReward));
}

// --- immersive

void AdsManager::ShowImmersive(const std::string& placementName) {
    if (adsRemoved()) {
        Message::LogWarning(Tag::SDK, "Cannot show immersive ad because ads are removed!");
        return;
    }
    // Neither timer is read or moved, since immersive ads sit inside the scene and do not take
    // over the screen.
    if (ImmersiveAdUnit* unit = firstReady<ImmersiveAdUnit>([](ImmersiveAdUnit& i) { return i.HasImmersiveAd(true); }))
        unit->ShowImmersive(placementName);
}

// --- app-open

void AdsManager::ExtendAppOpenTime() { AppOpenTimer = now() + NextAppOpenDelay; }

void AdsManager::ShowAppOpenOnLoad(bool value) {
    // Without consent or in the first session the units are not told anything and keep their own
    // default.
    if (!MonetizationPreferences::HasUserConsent.Get() || MonetizationPreferences::SessionCount.Get() == 1) return;
    if (adsRemoved()) {
        Message::LogWarning(Tag::SDK, "Cannot show appopen ad because ads are removed!");
        return;
    }
    Message::Log(Tag::SDK, "ShowAppOpenOnLoad : " + textOf(value));
    forEachUnit<AppOpenAdUnit>(false, [value](AppOpenAdUnit& a) { a.ShowAppopenOnLoad(value); });
}

void AdsManager::ShowAppOpen() {
    if (adsRemoved()) {
        Message::LogWarning(Tag::SDK, "Cannot show appopen ad because ads are removed!");
        return;
    }
    const bool ready = now() > AppOpenTimer;
    // The delay is the upper bound of the clamp, so it must not be negative.
    const float left = std::clamp(AppOpenTimer - now(), 0.0f, NextAppOpenDelay);
    Message::Log(Tag::SDK, "AppOpen Left: " + fixed2(left) + "s, isReady: " + textOf(ready));
    if (!ready) return;
    // Unlike the interstitial, the interval restarts before a unit is found, so an attempt that
    // finds none ready uses it up as well. At time 25 with a delay of 10 the next chance comes
    // after 35.
    ExtendAppOpenTime();
    if (AppOpenAdUnit* unit = firstReady<AppOpenAdUnit>([](AppOpenAdUnit& a) { return a.HasAppOpen(true); }))
        unit->ShowAppOpen("on_app_pause");
}

void AdsManager::DelayInterstitialAndAppOpenTime() {
    ExtendInterstitialTime();
    ExtendAppOpenTime();
}

void AdsManager::reset() {
    TestAds = false;
    BannerStatus = MRecStatus = BannerWasActive = MRecWasActive = false;
    // Releases the manager's references to the registries; the show methods then find no unit
    // until Initialize runs again.
    adNetworks.clear();
    flag = false;
    InterstitialTimer = 0;
    // These values have to match the initialisers in the class, or a restarted world would begin
    // with different waits from a fresh process.
    AppOpenTimer = 10;
    NextAppOpenDelay = 10;
}

}  // namespace ov
