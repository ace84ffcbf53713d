#include <gtest/gtest.h>

#include <atomic>
#include <locale>
#include <thread>

#include "engine/data/prefs.h"
#include "monetization/ads/admob/admob_banner.h"
#include "monetization/ads/applovin/applovin_interstitial.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/sdk/monetization_initialize_on_load.h"
#include "monetization/sdk/outside_services.h"
#include "support/fake_ad_clients.h"
#include "support/sdk_fixture.h"

namespace {

using ov::AnalyticsManager;

class RevenueTotalTest : public testing_support::SdkFixture {
protected:
    void SetUp() override {
        services::ServicesConfig config;
        config.remoteValues = {{"Taichi_Enabled", "true"}, {"Taichi_MaxValue", "1000"}};
        installServices(config);
        startRuntime();
        ov::MonetizationInitializeOnLoad::SetDefaultRemoteValues();
        AnalyticsManager::Initialize();
        tw.run(1.5f);
    }
    static ov::AdRevenueInfo impression(double revenue) {
        return {ov::AdFormat::Banner, ov::AdPlatforms::APPLOVIN, "AppLovin", "max-banner", "USD", revenue, "adaptive"};
    }
};

/// Formats numbers with a decimal comma, as some players' devices do.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(RevenueTotalTest, TheTotalIsStoredInTheInvariantFormAndANonNumberCountsAsZero) {
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    struct Case {
        const char* stored;
        double revenue;
        const char* expected;
        bool warned;
    };
    const Case cases[] = {{"0.25", 0.5, "0.75", false},
                          {"garbage", 0.01, "0.01", true},
                          {"", 0.5, "0.5", true},
                          {"1,5", 0.25, "0.25", true}};
    for (const Case& c : cases) {
        log.clear();
        tw.prefs().SetString("revenue_add", c.stored);
        AnalyticsManager::ReportAdRevenue(impression(c.revenue));
        EXPECT_EQ(tw.prefs().GetString("revenue_add"), c.expected) << c.stored;
        EXPECT_EQ(log.contains(eng::LogLevel::Warning, "is not a number; counting from 0"), c.warned) << c.stored;
    }
    std::locale::global(before);
}

TEST_F(RevenueTotalTest, PaidEventsFromTwoLibraryThreadsLoseNoIncrement) {
    auto max = std::make_shared<testing_support::HandlerKeepingMax>();
    auto admob = std::make_shared<testing_support::HandlerKeepingAdmob>();
    ov::OutsideServiceSet set = host->serviceSet();
    set.max = max;
    set.admob = admob;
    ov::OutsideServices::install(set);
    auto interstitial = std::make_shared<ov::ApplovinInterstitial>();
    interstitial->Initialize("max-inter");
    auto banner = std::make_shared<ov::AdmobBanner>();
    banner->Initialize("admob-banner");
    banner->LoadBanner();
    ASSERT_EQ(max->subscribed.size(), 1u);
    ASSERT_EQ(admob->views.size(), 1u);
    tw.prefs().SetString("revenue_add", "0");

    constexpr int kEach = 300;
    const ov::MaxAdInfo info{"max-inter", "Mintegral", "level_end", 0.001};
    const ov::AdValue value{2000, "USD"};
    std::atomic<bool> go{false};
    std::thread maxThread([&] {
        while (!go) std::this_thread::yield();
        for (int i = 0; i < kEach; ++i) max->subscribed[0].second.OnAdRevenuePaidEvent("max-inter", info);
    });
    std::thread admobThread([&] {
        while (!go) std::this_thread::yield();
        for (int i = 0; i < kEach; ++i) admob->views[0]->events.OnAdPaid(value);
    });
    go = true;
    for (int frame = 0; frame < 30; ++frame) tw.step();  // the main thread drains while the libraries pay
    maxThread.join();
    admobThread.join();
    tw.step();
    const double expected = kEach * 0.001 + kEach * static_cast<double>(2000.0f / 1000000.0f);
    EXPECT_NEAR(std::stod(tw.prefs().GetString("revenue_add")), expected, 1e-9);
    EXPECT_EQ(recorded("Adjust", "TrackAdRevenue").size(), 2u * kEach);
}

}  // namespace
