#include <gtest/gtest.h>

#include "engine/data/prefs.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/sdk/monetization_initialize_on_load.h"
#include "support/sdk_fixture.h"

namespace {

using ov::AnalyticsManager;

class AdRevenueTest : public testing_support::SdkFixture {
protected:
    void start(bool taichi) {
        services::ServicesConfig config;
        config.remoteValues = {{"Taichi_Enabled", taichi ? "true" : "false"}, {"Taichi_MaxValue", "0.15"}};
        installServices(config);
        startRuntime();
        ov::MonetizationInitializeOnLoad::SetDefaultRemoteValues();
        AnalyticsManager::Initialize();
        tw.run(1.5f);
    }
    ov::AdRevenueInfo collapsible(double revenue) {
        return {ov::AdFormat::CollapsibleBanner,
                ov::AdPlatforms::ADMOB,
                "Admob_Native",
                "ca-app-pub-1/2",
                "USD",
                revenue,
                "collapsible"};
    }
};

TEST_F(AdRevenueTest, EachServiceGetsItsOwnForm) {
    start(false);
    AnalyticsManager::ReportAdRevenue(collapsible(0.02));
    auto firebase = recorded("FirebaseAnalytics", "LogEvent");
    ASSERT_FALSE(firebase.empty());
    EXPECT_EQ(firebase.back()["name"], "ad_impression");
    EXPECT_EQ(firebase.back()["parameters"][3].dump(),
              R"({"name":"ad_format","type":"string","value":"CollapsibleBanner"})");
    EXPECT_EQ(firebase.back()["parameters"][4].dump(), R"({"name":"value","type":"double","value":0.02})");
    ASSERT_EQ(recorded("AppMetrica", "ReportAdRevenue").size(), 1u);
    EXPECT_EQ(recorded("AppMetrica", "ReportAdRevenue")[0]["adType"], "Banner");
    EXPECT_EQ(recorded("AppMetrica", "ReportAdRevenue")[0]["payload"].dump(), R"({"5.1.1":"Admob"})");
    ASSERT_EQ(recorded("Adjust", "TrackAdRevenue").size(), 1u);
    EXPECT_EQ(recorded("Adjust", "TrackAdRevenue")[0]["source"], "admob_sdk");
    EXPECT_EQ(recorded("Adjust", "TrackAdRevenue")[0]["placement"], "collapsible");
    EXPECT_FALSE(tw.prefs().HasKey("revenue_add")) << "the threshold reporter is off";
}

TEST_F(AdRevenueTest, TheRunningTotalFiresAtTheThresholdAndStartsAgain) {
    start(true);
    tw.prefs().SetString("revenue_add", "0.1");
    AnalyticsManager::ReportAdRevenue(collapsible(0.02));
    EXPECT_DOUBLE_EQ(std::stod(tw.prefs().GetString("revenue_add")), 0.12);
    AnalyticsManager::ReportAdRevenue(collapsible(0.04));
    EXPECT_EQ(tw.prefs().GetString("revenue_add"), "0");
    bool fired = false;
    for (auto& e : recorded("FirebaseAnalytics", "LogEvent"))
        if (e["name"] == "custom_ad_impression") {
            fired = true;
            EXPECT_NEAR(e["parameters"][0]["value"].get<double>(), 0.16, 1e-9);
        }
    EXPECT_TRUE(fired);
    auto monetization = recorded("AppMetrica", "ReportEvent").back();
    EXPECT_TRUE(monetization["parameters"].contains("custom_ad_impression"));
    tw.prefs().SetString("revenue_add", "garbage");
    AnalyticsManager::ReportAdRevenue(collapsible(0.01));
    EXPECT_DOUBLE_EQ(std::stod(tw.prefs().GetString("revenue_add")), 0.01) << "a corrupt total counts as 0";
}

}  // namespace
