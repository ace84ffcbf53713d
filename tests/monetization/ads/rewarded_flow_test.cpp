#include <gtest/gtest.h>

#include <thread>

#include "monetization/sdk/monetization_services.h"
#include "support/ads_fixture.h"

namespace {

using Ads = ov::MonetizationServices::Ads;
using Outcome = services::AdLoadOutcome;

struct RewardCase {
    const char* name;
    bool admob;  // MAX has nothing, AdMob serves
    bool watchToTheEnd;
    int rewards;
};

class RewardedFlow : public testing_support::AdsFixture, public testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedFlow, RewardsOnlyWhenEarnedAndOnTheMainThread) {
    const RewardCase& c = GetParam();
    auto config = fastConfig();
    if (c.admob) config.ads.max.rewarded.outcomes = {{Outcome::Kind::NoFill, ""}};
    launch(config, {.workerThread = true});
    startAds();
    ASSERT_TRUE(runUntil([] { return Ads::HasRewarded(); }, 3));

    const std::thread::id main = std::this_thread::get_id();
    int rewards = 0;
    bool onMain = true;
    Ads::ShowRewarded(
        [&] {
            ++rewards;
            onMain = onMain && std::this_thread::get_id() == main;
        },
        "ExtraTime");
    ASSERT_TRUE(runUntil([&] { return clickable("RewardedAdClose"); }, 4)) << "the ad can be closed early";
    if (c.watchToTheEnd) runUntil([&] { return rewards > 0; }, 5);
    click("RewardedAdClose");
    settle(0.5f);
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(shown("RewardedAd"));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedFlow,
                         testing::Values(RewardCase{"MaxClosedEarly", false, false, 0},
                                         RewardCase{"MaxWatched", false, true, 1},
                                         RewardCase{"AdmobClosedEarly", true, false, 0},
                                         RewardCase{"AdmobWatched", true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class RewardedOffline : public testing_support::AdsFixture {};

TEST_F(RewardedOffline, ShowsTheLongToastAndAsksNoNetwork) {
    launch(fastConfig());
    startAds();
    tw.run(1);
    host->reachability().setOverride(false);
    bool rewarded = false;
    Ads::ShowRewarded([&] { rewarded = true; }, "Hint");
    tw.run(1);
    ASSERT_FALSE(recorded("Toast", "Show").empty());
    EXPECT_EQ(recorded("Toast", "Show").back().dump(), R"({"message":"Sorry, No Internet Connection!","long":true})");
    EXPECT_TRUE(recorded("Max", "Show").empty());
    EXPECT_FALSE(rewarded);
}

}  // namespace
