#include "monetization/ads/admob/admob_rewarded.h"

#include "engine/core/log.h"
#include "monetization/ads/admob/admob_revenue.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/monetization_constants.h"
#include "monetization/sdk/outside_services.h"

namespace ov {

void AdmobRewarded::Initialize(const std::string& id) {
    adUnitId = id;
    if (!IsAdUnitEmpty()) LoadRewarded();
    eng::Log::info("Admob rewarded : " + id);
}

void AdmobRewarded::LoadRewarded() {
    if (IsAdUnitEmpty()) return;
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
    OutsideServices::admob().LoadRewardedAd(adUnitId, MonetizationConstants::CreateAdRequest(),
                                            onMainThread([this](const std::shared_ptr<IAdmobFullScreenAd>& ad,
                                                                const std::string& error) { OnLoaded(ad, error); }));
}

void AdmobRewarded::OnLoaded(std::shared_ptr<IAdmobFullScreenAd> ad, const std::string& error) {
    if (!ad) {
        Message::LogError(Tag::Admob, "Rewarded failed to load : " + error);
        return;
    }
    if (rewardedAd && rewardedAd != ad) rewardedAd->Destroy();
    rewardedAd = ad;
    FullScreenAdEvents events;
    events.OnAdPaid = onMainThread(
        [this](const AdValue& value) { reportAdmobRevenue(AdFormat::Rewarded, adUnitId, value, placementName); });
    events.OnAdFullScreenContentClosed = onMainThread([this] { LoadRewarded(); });
    ad->SetEvents(std::move(events));
}

bool AdmobRewarded::HasRewarded(bool) { return !IsAdUnitEmpty() && rewardedAd && rewardedAd->CanShowAd(); }

void AdmobRewarded::ShowRewarded(const std::string& placement, std::function<void()> onRewardedCallback) {
    placementName = placement;
    onRewardComplete = std::move(onRewardedCallback);
    if (!rewardedAd) return;
    rewardedAd->Show(onMainThread([this](const Reward&) {
        if (onRewardComplete) onRewardComplete();
    }));
}

}  // namespace ov
