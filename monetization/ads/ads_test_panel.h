#pragma once
// A developer panel over the game (brought up by the simulated services when configured): each
// button asks the SDK for one ad format, so an ad flow can be played by hand or by a script.
#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/data/fields.h"
#include "engine/ui/text.h"

namespace ov {

class AdsTestPanel : public eng::Component {
public:
    eng::ui::Text* RewardCounter = nullptr;
    int rewardCount = 0;

    static void fields(eng::Fields<AdsTestPanel> f);

    void ShowInterstitial();
    void ShowRewarded();
    void ShowAppOpen();
    void BannerShow();
    void BannerHide();
    void MrecShow();
    void MrecHide();

private:
    eng::LifeToken life_;
};

}  // namespace ov
