#include "monetization/ads/applovin/applovin_rewarded.h"

#include "monetization/ads/applovin/applovin_revenue.h"
#include "monetization/sdk/outside_services.h"

namespace ov {
namespace {
constexpr float kRetrySeconds = 2.0f;
}

void ApplovinRewarded::Initialize(const std::string& id) {
    adUnitId = id;
    if (IsAdUnitEmpty()) return;
    MaxAdEvents events;
    events.OnAdHiddenEvent = onMainThread([this](const std::string&, const MaxAdInfo&) { LoadRewarded(); });
    events.OnAdLoadFailedEvent = onMainThread([this](const std::string&, const MaxErrorInfo&) {
        if (!requestAdOnFail) return;
        requestAdOnFail = false;
        after(kRetrySeconds, [this] { LoadRewarded(); });
    });
    events.OnAdRevenuePaidEvent = onMainThread([this](const std::string&, const MaxAdInfo& info) {
        reportMaxRevenue(AdFormat::Rewarded, info, placementName);
    });
    events.OnAdReceivedRewardEvent = onMainThread([this](const std::string&, const MaxReward&, const MaxAdInfo&) {
        if (onRewardComplete) onRewardComplete();
    });
    OutsideServices::max().Subscribe(MaxAdFormat::Rewarded, std::move(events));
    LoadRewarded();
}

void ApplovinRewarded::LoadRewarded() {
    if (!IsAdUnitEmpty()) OutsideServices::max().LoadRewardedAd(adUnitId);
}

bool ApplovinRewarded::HasRewarded(bool doRequest) {
    if (IsAdUnitEmpty()) return false;
    if (OutsideServices::max().IsRewardedAdReady(adUnitId)) {
        requestAdOnFail = true;
        return true;
    }
    if (doRequest) LoadRewarded();
    return false;
}

void ApplovinRewarded::ShowRewarded(const std::string& placement, std::function<void()> onRewardedCallback) {
    placementName = placement;
    onRewardComplete = std::move(onRewardedCallback);
    OutsideServices::max().ShowRewardedAd(adUnitId, placement, "");
}

}  // namespace ov
