// The developer ad panel: its rewarded button counts only ads watched to the end, on its label.
#include "game/level/test_ads.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "monetization/sdk/monetization_services.h"
#include "support/ads_fixture.h"

namespace {

class TestAdsPanel : public testing_support::AdsFixture {
protected:
    void SetUp() override {
        launch(fastConfig());
        startAds();
        eng::GameObject* panel = tw.create("TestAdsPanel");
        ads = panel->AddComponent<glowcare::TestAds>();
        ads->RewardCounter = tw.create("RewardCounter", panel->transform())->AddComponent<eng::ui::Text>();
    }
    /// One press of the rewarded button; the ad is closed after it paid out or, early, before.
    void watchRewarded(bool toTheEnd) {
        ASSERT_TRUE(runUntil([] { return ov::MonetizationServices::Ads::HasRewarded(); }, 5));
        const int before = ads->rewardCount;
        ads->ShowRewarded();
        ASSERT_TRUE(runUntil([&] { return clickable("RewardedAdClose"); }, 4));
        if (toTheEnd) {
            ASSERT_TRUE(runUntil([&] { return ads->rewardCount > before; }, 5));
        }
        click("RewardedAdClose");
        settle(0.5f);
    }

    glowcare::TestAds* ads = nullptr;
};

TEST_F(TestAdsPanel, CountsEveryRewardEarnedAndNothingForAnAdClosedEarly) {
    watchRewarded(false);
    EXPECT_EQ(ads->rewardCount, 0);
    EXPECT_EQ(ads->RewardCounter->text, "");
    watchRewarded(true);
    watchRewarded(true);
    EXPECT_EQ(ads->rewardCount, 2);
    EXPECT_EQ(ads->RewardCounter->text, "Reward Count : 2");
    const auto shows = recorded("Max", "Show");
    ASSERT_EQ(shows.size(), 3u);
    for (const auto& show : shows) EXPECT_EQ(show["placement"], "TestAds_Count");
}

}  // namespace
