#include "monetization/ads/rewarded_ad_adapter.h"

#include "monetization/ads/ads_manager.h"

namespace ov {

void RewardedAdAdapter::CallRewardedAd() {
    AdsManager::ShowRewarded(PlacementName, life_.guard([this] { OnRewardComplete.Invoke(); }));
}

}  // namespace ov
