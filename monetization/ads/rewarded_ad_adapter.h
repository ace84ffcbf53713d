#pragma once
// A rewarded-ad button binding: CallRewardedAd shows a rewarded ad under PlacementName and raises
// OnRewardComplete when, and only when, the reward is earned (and this component still exists).
#include <string>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/data/action_event.h"
#include "engine/data/fields.h"

namespace ov {

class RewardedAdAdapter : public eng::Component {
public:
    std::string PlacementName;
    eng::ActionEvent OnRewardComplete;

    static void fields(eng::Fields<RewardedAdAdapter> f);

    void CallRewardedAd();

private:
    eng::LifeToken life_;
};

}  // namespace ov
