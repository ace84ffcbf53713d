#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "monetization/ads/admob/ad_network_admob.h"
#include "monetization/ads/admob/admob_immersive.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/ads/retry_backoff.h"
#include "monetization/sdk/monetization_services.h"
#include "support/ads_fixture.h"

namespace {

using Ads = ov::MonetizationServices::Ads;
using Outcome = services::AdLoadOutcome;

const Outcome kError{Outcome::Kind::Error, "Timeout"};

class ApplovinUnitsTest : public testing_support::AdsFixture {
protected:
    /// Game times of MAX's loads of one format.
    std::vector<double> loadTimes(const std::string& format) {
        std::vector<double> out;
        for (auto& line : host->recorder().lines())
            if (line["service"] == "Max" && line["call"] == "Load" && line["payload"]["format"] == format &&
                !line["payload"].contains("ignored"))
                out.push_back(line["time"]);
        return out;
    }
    static std::vector<double> gaps(const std::vector<double>& times) {
        std::vector<double> out;
        for (std::size_t i = 1; i < times.size(); ++i) out.push_back(times[i] - times[i - 1]);
        return out;
    }
};

TEST(RetryBackoff, DoublesUpTo64Seconds) {
    const std::pair<int, float> table[] = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {20, 64}};
    for (auto [failures, seconds] : table) EXPECT_EQ(ov::retryBackoffSeconds(failures), seconds) << failures;
}

TEST_F(ApplovinUnitsTest, FailedInterstitialLoadsRetryAfter2Then4Then8SecondsAndALoadResetsTheBackOff) {
    auto config = fastConfig();
    config.ads.max.interstitial.outcomes = {kError, kError, kError, {}, kError, {}};
    launch(config);
    startAds();
    tw.run(15);
    auto times = loadTimes("Interstitial");
    ASSERT_EQ(times.size(), 4u);
    const std::vector<double> expected{2.1, 4.1, 8.1};  // each after its failure, which takes the 0.1 s latency
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(gaps(times)[i], expected[i], 0.05) << i;

    // The fill reset the back-off: after the ad is shown and closed, a failed reload retries after 2 s.
    tw.run(1);
    Ads::ShowInterstitial("level_end");
    ASSERT_TRUE(runUntil([&] { return clickable("InterstitialAdClose"); }, 4));
    click("InterstitialAdClose");
    tw.run(3);
    times = loadTimes("Interstitial");
    ASSERT_EQ(times.size(), 6u);
    EXPECT_NEAR(times[5] - times[4], 2.1, 0.05);
}

TEST_F(ApplovinUnitsTest, AFailedRewardedLoadIsRetriedOnceUntilAnAdIsFoundReady) {
    auto config = fastConfig();
    config.ads.max.rewarded.outcomes = {kError, kError, {}};
    config.ads.admob.rewarded.outcomes = {{Outcome::Kind::NoFill, ""}};
    launch(config);
    startAds();
    tw.run(10);
    auto times = loadTimes("Rewarded");
    ASSERT_EQ(times.size(), 2u) << "one retry, then it waits";
    EXPECT_NEAR(times[1] - times[0], 2.1, 0.05);

    Ads::ShowRewarded([] {}, "hint");  // nothing ready: a toast, and MAX is asked to load
    EXPECT_EQ(recorded("Toast", "Show").back()["message"], "Video Ad not Available!");
    tw.run(1);
    EXPECT_EQ(loadTimes("Rewarded").size(), 3u);
    EXPECT_TRUE(Ads::HasRewarded()) << "a later call can succeed once a network has loaded";
}

struct BackOffCase {
    const char* name;
    bool immersive;
};

class NoTightReloadLoop : public ApplovinUnitsTest, public testing::WithParamInterface<BackOffCase> {};

TEST_P(NoTightReloadLoop, FailingLoadsWithoutLatencyBackOff) {
    auto config = fastConfig();
    config.ads.max.banner.loadLatency = config.ads.admob.immersive.loadLatency = 0;
    config.ads.max.banner.outcomes = config.ads.admob.immersive.outcomes = {kError};
    config.ads.admob.collapsibleBanner.outcomes = {{Outcome::Kind::NoFill, ""}};
    launch(config);
    std::shared_ptr<ov::AdNetworkController> game;
    if (GetParam().immersive) {
        eng::GameObject* menu = tw.create("MenuCanvas");
        menu->AddComponent<eng::ui::Canvas>();
        auto immersive = std::make_shared<ov::AdmobImmersive>();
        immersive->SetCanvas(menu);
        game = std::make_shared<ov::AdNetworkController>(
            std::vector<std::shared_ptr<ov::AdUnit>>{immersive}, std::make_shared<ov::AdNetworkAdmob>(),
            ov::AdNetworkInfo{"app", {{ov::AdFormat::Immersive, "immersive-id"}}});
        game->Initialize();
    } else {
        startAds();
        Ads::ShowBanner();
    }
    tw.run(20);
    // Tries at 0, 2, 6 and 14 s (per immersive position), not once a frame.
    const std::size_t tries =
        GetParam().immersive ? recorded("Admob", "LoadImmersiveAd").size() : loadTimes("Banner").size();
    EXPECT_LE(tries, GetParam().immersive ? 4u * 4u : 5u);
    EXPECT_GE(tries, GetParam().immersive ? 4u * 3u : 3u);
}

INSTANTIATE_TEST_SUITE_P(Formats, NoTightReloadLoop,
                         testing::Values(BackOffCase{"MaxBanner", false}, BackOffCase{"AdmobImmersive", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlacementCase {
    const char* name;
    ov::BannerSize size;
    ov::BannerPosition position;
    ov::BannerPosition mrecPosition;
    eng::Vec2 mrecCustom;
    const char* bannerCalls;  // the banner's set-up calls after CreateBanner
    const char* bannerAt;
    const char* mrecCreated;  // the CreateMRec payload's place
};

class ApplovinPlacement : public ApplovinUnitsTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(ApplovinPlacement, BannerAndMRecAreCreatedWhereConfigured) {
    const PlacementCase& c = GetParam();
    launch(fastConfig());
    auto units = adUnits();
    units.BannerSettings = {c.size, c.position, c.mrecPosition, c.mrecCustom};
    startAds(units);
    Ads::ShowMRec();
    tw.step();
    ASSERT_EQ(recorded("Max", "CreateBanner").size(), 1u);
    EXPECT_EQ(recorded("Max", "CreateBanner")[0]["position"], c.bannerAt);
    std::string setUp;
    for (auto& call : callsOf("Max"))
        if (call == "SetBannerWidth" || call == "SetBannerExtraParameter") setUp += call + " ";
    EXPECT_EQ(setUp, c.bannerCalls);
    auto mrec = recorded("Max", "CreateMRec");
    ASSERT_EQ(mrec.size(), 1u);
    mrec[0].erase("format");
    mrec[0].erase("adUnitId");
    EXPECT_EQ(mrec[0].dump(), c.mrecCreated);
}

INSTANTIATE_TEST_SUITE_P(Settings, ApplovinPlacement,
                         testing::Values(PlacementCase{"SimpleBannerAtBottom",
                                                       ov::BannerSize::Simple_320x50,
                                                       ov::BannerPosition::Bottom,
                                                       ov::BannerPosition::Custom,
                                                       {10, 20},
                                                       "SetBannerWidth ",
                                                       "BottomCenter",
                                                       R"({"x":10.0,"y":20.0})"},
                                         PlacementCase{"AdaptiveBannerAtTop",
                                                       ov::BannerSize::Adaptive,
                                                       ov::BannerPosition::Top,
                                                       ov::BannerPosition::Center,
                                                       {},
                                                       "SetBannerExtraParameter ",
                                                       "TopCenter",
                                                       R"({"position":"Centered"})"},
                                         PlacementCase{"CustomBannerFallsBackToBottom",
                                                       ov::BannerSize::Adaptive,
                                                       ov::BannerPosition::Custom,
                                                       ov::BannerPosition::Bottom,
                                                       {},
                                                       "SetBannerExtraParameter ",
                                                       "BottomCenter",
                                                       R"({"position":"BottomCenter"})"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
