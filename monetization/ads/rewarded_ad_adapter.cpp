/*
 * Passes AdsManager a reward callback wrapped by the life token, since the lambda captures a raw
 * this that dangles if the component is deleted before the reward arrives.
 */
#include "monetization/ads/rewarded_ad_adapter.h"

#include "monetization/ads/ads_manager.h"

namespace ov {

void RewardedAdAdapter::fields(eng::Fields<RewardedAdAdapter> f) {
    f.add("PlacementName", &RewardedAdAdapter::PlacementName);
    f.add("OnRewardComplete", &RewardedAdAdapter::OnRewardComplete);
    f.method("CallRewardedAd", &RewardedAdAdapter::CallRewardedAd);
}

void RewardedAdAdapter::CallRewardedAd() {
    AdsManager::ShowRewarded(PlacementName, life_.guard([this] { OnRewardComplete.Invoke(); }));
}

}  // namespace ov
