/*
 * Creates a single MRec view and lets MAX refresh it. Initialize subscribes the events and then
 * calls LoadMRec, which creates the view once. Each load sets isLoaded and shows or hides the view
 * by AdsManager::MRecStatus; a failure clears isLoaded and hides it. isCreated tracks whether the
 * MAX view exists, while isLoaded is what HasMRec answers with.
 */
#include "monetization/ads/applovin/applovin_mrec.h"

#include "monetization/ads/ads_manager.h"
#include "monetization/ads/applovin/applovin_revenue.h"
#include "monetization/sdk/outside_services.h"

namespace ov {

void ApplovinMRec::Initialize(const std::string& id) {
    adUnitId = id;
    if (IsAdUnitEmpty()) return;
    MaxAdEvents events;
    events.OnAdLoadedEvent = onMainThread([this](const std::string&, const MaxAdInfo&) {
        isLoaded = true;
        if (AdsManager::MRecStatus)
            ShowMRec();
        else
            HideMRec();
    });
    events.OnAdLoadFailedEvent = onMainThread([this](const std::string&, const MaxErrorInfo&) {
        isLoaded = false;
        HideMRec();
    });
    events.OnAdRevenuePaidEvent =
        onMainThread([](const std::string&, const MaxAdInfo& info) { reportMaxRevenue(AdFormat::MRec, info, "none"); });
    events.OnAdClickedEvent =
        onMainThread([](const std::string&, const MaxAdInfo&) { AdsManager::ExtendAppOpenTime(); });
    OutsideServices::max().Subscribe(MaxAdFormat::MRec, std::move(events));
    LoadMRec();
}

void ApplovinMRec::LoadMRec() {
    if (IsAdUnitEmpty() || isCreated) return;
    IMaxClient& max = OutsideServices::max();
    // Custom is handled first because maxPositionOf would turn it into BottomCenter and lose the
    // configured point.
    if (bannerInfo.MrecPosition == BannerPosition::Custom)
        max.CreateMRec(adUnitId, bannerInfo.MrecCustomPosition.x, bannerInfo.MrecCustomPosition.y);
    else
        max.CreateMRec(adUnitId, maxPositionOf(bannerInfo.MrecPosition));
    max.StartMRecAutoRefresh(adUnitId);
    isCreated = true;
}

bool ApplovinMRec::HasMRec() {
    if (IsAdUnitEmpty()) return false;
    if (isCreated) return isLoaded;
    // Reached only when no view exists, as after DestroyMRec: this starts a new one, which has no
    // ad to show yet.
    LoadMRec();
    return false;
}

void ApplovinMRec::ShowMRec() { OutsideServices::max().ShowMRec(adUnitId); }

void ApplovinMRec::HideMRec() {
    if (isCreated) OutsideServices::max().HideMRec(adUnitId);
}

void ApplovinMRec::DestroyMRec() {
    if (isCreated) {
        OutsideServices::max().StopMRecAutoRefresh(adUnitId);
        OutsideServices::max().DestroyMRec(adUnitId);
    }
    // Both flags are cleared so that a later HasMRec or LoadMRec creates the view again.
    isLoaded = false;
    isCreated = false;
}

}  // namespace ov
