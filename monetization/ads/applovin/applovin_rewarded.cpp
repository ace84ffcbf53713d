/*
 * Loads and shows the rewarded ad through the shared full-screen base. ShowRewarded stores the
 * caller's callback, the reward event runs it, and requestAdOnFail decides whether a failed load
 * gets its timed retry.
 */
#include "monetization/ads/applovin/applovin_rewarded.h"

namespace ov {
namespace {
constexpr float kRetrySeconds = 2.0f;
}

ApplovinRewarded::ApplovinRewarded(bool requestAdOnFail)
    : ApplovinFullScreenUnit(
          {MaxAdFormat::Rewarded, AdFormat::Rewarded, &IMaxClient::LoadRewardedAd, &IMaxClient::IsRewardedAdReady}),
      requestAdOnFail(requestAdOnFail) {}

void ApplovinRewarded::addEvents(MaxAdEvents& events) {
    events.OnAdLoadFailedEvent = onMainThread([this](const std::string&, const MaxErrorInfo&) {
        if (!requestAdOnFail) return;
        // Cleared before the timer starts, so neither a second failure during the wait nor a
        // failure of the retry schedules another, unless HasRewarded has found an ad ready in
        // between.
        requestAdOnFail = false;
        after(kRetrySeconds, [this] { LoadRewarded(); });
    });
    events.OnAdReceivedRewardEvent = onMainThread([this](const std::string&, const MaxReward&, const MaxAdInfo&) {
        if (onRewardComplete) onRewardComplete();
    });
}

void ApplovinRewarded::LoadRewarded() { startLoad(); }

bool ApplovinRewarded::HasRewarded(bool doRequest) {
    if (isReady()) {
        requestAdOnFail = true;
        return true;
    }
    if (doRequest) LoadRewarded();
    return false;
}

void ApplovinRewarded::ShowRewarded(const std::string& placement, std::function<void()> onRewardedCallback) {
    placementName = placement;
    // Stored before the ad is shown, since the reward event reads it. It replaces the callback of
    // the previous show and may be empty.
    onRewardComplete = std::move(onRewardedCallback);
    OutsideServices::max().ShowRewardedAd(adUnitId, placement, "");
}

}  // namespace ov
