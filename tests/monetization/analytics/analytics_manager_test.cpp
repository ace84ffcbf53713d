#include "monetization/analytics/analytics_manager.h"

#include <gtest/gtest.h>

#include "monetization/analytics/appmetrica_analytics_network.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/sdk/monetization_services.h"
#include "support/sdk_fixture.h"

namespace {

using ov::AnalyticsManager;

enum class GameModes { Skincare = 0, Sorting = 1 };

class AnalyticsTest : public testing_support::SdkFixture {
protected:
    void SetUp() override {
        installServices();
        startRuntime();
    }
    /// Starts analytics and lets Firebase's dependency check come back.
    void startAnalytics() {
        AnalyticsManager::Initialize();
        tw.run(0.5f);
        ASSERT_TRUE(AnalyticsManager::IsNetworkInitialized<ov::FirebaseAnalyticsNetwork>());
    }
    std::vector<std::string> eventCalls() { return calls({"AppMetrica", "FirebaseAnalytics"}); }
};

TEST_F(AnalyticsTest, EventsBeforeInitialisationAreDropped) {
    ov::MonetizationServices::Analytics::SendEvent("Progression", ov::BoxedMap{{"Level_", 3}, {"Ratio", 1.5f}});
    ov::MonetizationServices::Analytics::SendEvent("Plain");
    ov::MonetizationServices::Analytics::SendAppMetricaEvent("Path", {"a", "b"});
    AnalyticsManager::SendAppMetricaEvent("Json", std::string("{}"));
    EXPECT_TRUE(eventCalls().empty());
    EXPECT_FALSE(AnalyticsManager::IsNetworkInitialized<ov::FirebaseAnalyticsNetwork>());
}

TEST_F(AnalyticsTest, FanOutReachesAppMetricaThenFirebaseWithEachOnesForm) {
    startAnalytics();
    AnalyticsManager::SendEvent("Progression", ov::BoxedMap{{"Mode", ov::Boxed::ofEnum(GameModes::Sorting, "Sorting")},
                                                            {"Level_", 3},
                                                            {"Ratio", 1.5f},
                                                            {"Status", "Start"}});
    ASSERT_EQ(eventCalls(), (std::vector<std::string>{"FirebaseAnalytics.SetAnalyticsCollectionEnabled",
                                                      "AppMetrica.ReportEvent", "FirebaseAnalytics.LogEvent"}));
    EXPECT_EQ(recorded("AppMetrica", "ReportEvent")[0]["parameters"].dump(),
              R"({"Mode":1,"Level_":3,"Ratio":1.5,"Status":"Start"})");
    EXPECT_EQ(recorded("FirebaseAnalytics", "LogEvent")[0]["parameters"].dump(),
              R"([{"name":"Mode","type":"string","value":"Sorting"},{"name":"Level_","type":"long","value":3},)"
              R"({"name":"Ratio","type":"double","value":1.5},{"name":"Status","type":"string","value":"Start"}])");
}

TEST_F(AnalyticsTest, RoutesByEntryPoint) {
    startAnalytics();
    struct Case {
        const char* what;
        std::function<void()> send;
        std::vector<std::string> reached;
    };
    const Case cases[] = {
        {"the reserved revenue name",
         [] {
             AnalyticsManager::SendEvent("ad_impression", ov::BoxedMap{{"v", 1}});
         },
         {"AppMetrica.ReportEvent"}},
        {"AppMetrica-only path",
         [] {
             AnalyticsManager::SendAppMetricaEvent("Monetization", std::vector<std::string>{"a", "b"});
         },
         {"AppMetrica.ReportEvent"}},
        {"AppMetrica-only text",
         [] { AnalyticsManager::SendAppMetricaEvent("Monetization", std::string(R"({"x":1})")); },
         {"AppMetrica.ReportEvent"}},
        {"facade path goes to every network",
         [] {
             ov::MonetizationServices::Analytics::SendAppMetricaEvent("P", {"a", "b"});
         },
         {"AppMetrica.ReportEvent", "FirebaseAnalytics.LogEvent"}},
        {"a map value is dropped by Firebase",
         [] {
             AnalyticsManager::SendEvent("Monetization", ov::BoxedMap{{"RemoteSettings", ov::BoxedMap{{"k", 1}}}});
         },
         {"AppMetrica.ReportEvent", "FirebaseAnalytics.LogEvent"}},
    };
    for (auto& c : cases) {
        const std::size_t before = eventCalls().size();
        c.send();
        auto all = eventCalls();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.reached)
            << c.what;
    }
    EXPECT_TRUE(log.contains(
        eng::LogLevel::Warning,
        "[Firebase] Parameter 'RemoteSettings' is a dictionary, and will be ignored. See error code '21' at "));
    ASSERT_FALSE(recorded("FirebaseAnalytics", "LogEvent").empty());
    EXPECT_EQ(recorded("FirebaseAnalytics", "LogEvent").back()["parameters"].size(), 0u) << "logged as the bare event";
}

TEST_F(AnalyticsTest, NestedPathsAreEscapedAndOneElementGivesAnEmptyValue) {
    startAnalytics();
    ov::MonetizationServices::Analytics::SendAppMetricaEvent("E", {"a\"b", "c\\d", "v\"x"});
    ov::MonetizationServices::Analytics::SendAppMetricaEvent("E", {"only"});
    auto reports = recorded("AppMetrica", "ReportEvent");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["parameters"], eng::OrderedJson::parse(R"({"a\"b": {"c\\d": "v\"x"}})"));
    EXPECT_EQ(reports[1]["parameters"], eng::OrderedJson::parse(R"({"only": ""})"));
}

TEST(FirebaseParameterConversionTest, ByValueType) {
    auto converted =
        ov::FirebaseAnalyticsNetwork::ConvertToFirebaseParameters(ov::BoxedMap{{"i", 3},
                                                                               {"l", std::int64_t{1} << 40},
                                                                               {"f", 0.15f},
                                                                               {"d", 2.5},
                                                                               {"b", true},
                                                                               {"s", "x"},
                                                                               {"m", ov::BoxedMap{}}});
    std::vector<ov::FirebaseParameter> expected{
        {"i", std::int64_t{3}},     {"l", std::int64_t{1} << 40}, {"f", 0.15}, {"d", 2.5},
        {"b", std::string("True")}, {"s", std::string("x")}};
    EXPECT_EQ(converted, expected);
}

class FirebaseDownTest : public testing_support::SdkFixture {};

TEST_F(FirebaseDownTest, UnavailableDependenciesLeaveFirebaseDownAndSayWhy) {
    services::ServicesConfig config;
    config.dependencies = ov::DependencyStatus::UnavailableMissing;
    installServices(config);
    startRuntime();
    AnalyticsManager::Initialize();
    tw.run(1);
    EXPECT_FALSE(AnalyticsManager::IsNetworkInitialized<ov::FirebaseAnalyticsNetwork>());
    EXPECT_FALSE(log.contains("[Firebase] Successfully initialized"));
    EXPECT_TRUE(log.contains(eng::LogLevel::Error,
                             "[Firebase] Could not resolve all Firebase dependencies: UnavailableMissing"));
    AnalyticsManager::SendEvent("Level", ov::BoxedMap{{"n", 1}});
    EXPECT_TRUE(calls({"FirebaseAnalytics", "FirebaseRemoteConfig"}).empty());
    EXPECT_EQ(recorded("AppMetrica", "ReportEvent").size(), 1u);
}

TEST_F(AnalyticsTest, AdjustAttributionIsForwardedToAppMetrica) {
    startAnalytics();
    tw.run(1.5f);
    auto forwarded = recorded("AppMetrica", "ReportExternalAttribution");
    ASSERT_EQ(forwarded.size(), 1u);
    EXPECT_EQ(forwarded[0]["source"], "adjust");
    EXPECT_EQ(forwarded[0]["attribution"]["network"], "Organic");
    ASSERT_EQ(recorded("Adjust", "InitSdk").size(), 1u);
    EXPECT_EQ(recorded("Adjust", "InitSdk")[0]["environment"], "Production");
}

// The tracker token is a credential: neither record holds it, the SDK still gets the attribution.
TEST_F(AnalyticsTest, TheAttributionsTrackerTokenIsNeverWrittenInClear) {
    startAnalytics();
    tw.run(1.5f);
    auto delivered = recorded("Adjust", "Attribution");
    auto forwarded = recorded("AppMetrica", "ReportExternalAttribution");
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_EQ(forwarded.size(), 1u);
    EXPECT_EQ(delivered[0]["trackerToken"], "<set, 6 characters>");
    EXPECT_EQ(forwarded[0]["attribution"]["trackerToken"], "<set, 6 characters>");
    EXPECT_EQ(forwarded[0]["attribution"]["trackerName"], "Organic");
    for (auto& line : host->recorder().lines()) EXPECT_EQ(line.dump().find("abc123"), std::string::npos) << line.dump();
}

}  // namespace
