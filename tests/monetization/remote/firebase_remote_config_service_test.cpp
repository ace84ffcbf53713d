/*
 * Reads remote values through up to three stages, and the ordinal in the log line tells which one
 * answered. The 1st is Firebase once it is up, the 2nd the locally registered default, and the 3rd
 * the plain value of the type, such as false. The source returned with each value is separate from
 * the stage: Firebase can itself answer with an in-app default or a static value. Defaults are
 * registered before analytics starts Firebase, and the fetch then needs simulated time to finish.
 */
#include <gtest/gtest.h>

#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/remote/remote_config_manager.h"
#include "monetization/sdk/monetization_initialize_on_load.h"
#include "support/sdk_fixture.h"

namespace {

using ov::FetchSource;
using ov::RemoteConfigManager;

class RemoteReadTest : public testing_support::SdkFixture {
protected:
    // Registers the defaults but leaves Firebase down, so a test can look at reads before and
    // after it comes up. The server values given here stay out of reach until
    // firebaseUpAndFetched.
    void start(services::TextValues server) {
        services::ServicesConfig config;
        config.remoteValues = std::move(server);
        installServices(config);
        startRuntime();
        ov::MonetizationInitializeOnLoad::SetDefaultRemoteValues();
    }
    // The 1.5 simulated seconds let the asynchronous fetch finish. One ActivateAsync call shows
    // that the fetched values were put to use, without which reads would still give defaults.
    void firebaseUpAndFetched() {
        ov::AnalyticsManager::Initialize();
        tw.run(1.5f);
        ASSERT_EQ(recorded("FirebaseRemoteConfig", "ActivateAsync").size(), 1u);
    }
};

TEST_F(RemoteReadTest, BeforeFirebaseReadsGiveTheLocalDefaults) {
    start({{"ShowAdsAfterLevel", "4"}});
    // The server holds 4, but nothing has been fetched, so the registered 1 is returned.
    auto level = RemoteConfigManager::GetRemoteValue<int>("ShowAdsAfterLevel");
    EXPECT_EQ(level.Value, 1);
    EXPECT_EQ(level.Source, FetchSource::DefaultValue);
    EXPECT_TRUE(
        log.contains("[Firebase] 2nd RemoteValue of key 'ShowAdsAfterLevel' is '1' with source 'DefaultValue'"));
    EXPECT_FLOAT_EQ(RemoteConfigManager::GetRemoteValue<float>("Taichi_MaxValue").Value, 0.15f);
    EXPECT_DOUBLE_EQ(RemoteConfigManager::GetRemoteValue<double>("CustomAdImpression_MaxValue").Value, 0.03);
    EXPECT_TRUE(RemoteConfigManager::GetRemoteValue<bool>("ShowCollapsibleOnGameEnd").Value);
    auto unknown = RemoteConfigManager::GetRemoteValue<bool>("Nope");
    EXPECT_FALSE(unknown.Value);
    EXPECT_EQ(unknown.Source, FetchSource::StaticValue);
    EXPECT_TRUE(log.contains("[Firebase] 3rd RemoteValue of key 'Nope' is 'False' with source 'StaticValue'"));
}

TEST_F(RemoteReadTest, TypedReadsOnceFirebaseIsUp) {
    start({{"ShowAdsAfterLevel", "4"},
           {"Taichi_Enabled", "true"},
           {"Taichi_MaxValue", "0.5"},
           {"ShowRateUsAfterXLevels", "lots"}});
    firebaseUpAndFetched();
    // Start-up logs lines of its own; clearing them means the lines matched below come from the
    // reads.
    log.clear();
    struct Case {
        // A label for failure messages, not the remote key; the key is inside the read closure.
        const char* key;
        std::function<std::pair<std::string, FetchSource>()> read;
        std::string value;
        FetchSource source;
        std::string logLine;
    };
    // Reads return different types, so each result is turned into text to fit one table: true
    // becomes "True" and 0.5f becomes "0.5".
    auto asText = [](auto v) { return std::pair<std::string, FetchSource>(ov::textOf(ov::Boxed(v.Value)), v.Source); };
    const Case cases[] = {
        {"fetched int", [&] { return asText(RemoteConfigManager::GetRemoteValue<int>("ShowAdsAfterLevel")); }, "4",
         FetchSource::RemoteValue, "1st RemoteValue of key 'ShowAdsAfterLevel' is '4' with source 'RemoteValue'"},
        {"fetched bool", [&] { return asText(RemoteConfigManager::GetRemoteValue<bool>("Taichi_Enabled")); }, "True",
         FetchSource::RemoteValue, "1st RemoteValue of key 'Taichi_Enabled' is 'True'"},
        {"fetched float", [&] { return asText(RemoteConfigManager::GetRemoteValue<float>("Taichi_MaxValue")); }, "0.5",
         FetchSource::RemoteValue, "1st RemoteValue of key 'Taichi_MaxValue' is '0.5'"},
        {"not on the server: Firebase's in-app default",
         [&] { return asText(RemoteConfigManager::GetRemoteValue<int>("ShowMRECAfterXLevels")); }, "2",
         FetchSource::DefaultValue, "1st RemoteValue of key 'ShowMRECAfterXLevels' is '2' with source 'DefaultValue'"},
        {"unreadable server text falls back to the local default",
         [&] { return asText(RemoteConfigManager::GetRemoteValue<int>("ShowRateUsAfterXLevels")); }, "2",
         FetchSource::DefaultValue, "2nd RemoteValue of key 'ShowRateUsAfterXLevels' is '2'"},
        {"known to nobody", [&] { return asText(RemoteConfigManager::GetRemoteValue<int>("Nope")); }, "0",
         FetchSource::StaticValue, "1st RemoteValue of key 'Nope' is '0' with source 'StaticValue'"},
        {"a text known to nobody is empty",
         [&] { return asText(RemoteConfigManager::GetRemoteValue<std::string>("Nope")); }, "", FetchSource::StaticValue,
         "1st RemoteValue of key 'Nope' is '' with source 'StaticValue'"},
    };
    for (auto& c : cases) {
        auto [value, source] = c.read();
        EXPECT_EQ(value, c.value) << c.key;
        EXPECT_EQ(source, c.source) << c.key;
        EXPECT_TRUE(log.contains(c.logLine)) << c.key;
    }
    // "lots" can't be read as an int. The 1st stage logs this error and the 2nd then supplies the
    // local 2, so the caller still gets a usable value.
    EXPECT_TRUE(
        log.contains(eng::LogLevel::Error, "[Firebase] 1st RemoteValue of key 'ShowRateUsAfterXLevels' failed!"));
}

// Firebase started without this key, so it has no in-app default for it. The read must still find
// the local 7 and not settle for a static 0.
TEST_F(RemoteReadTest, AKeyRegisteredAfterFirebaseStartedKeepsItsLocalDefault) {
    start({});
    firebaseUpAndFetched();
    RemoteConfigManager::AddOrUpdateValue("LateKey", 7);
    auto late = RemoteConfigManager::GetRemoteValue<int>("LateKey");
    EXPECT_EQ(late.Value, 7);
    EXPECT_EQ(late.Source, FetchSource::DefaultValue);
}

// A first registration is logged as Added without a warning check; a repeat is logged as Updated
// at warning level and its value replaces the old one, here 1 by 5.
TEST_F(RemoteReadTest, RegisteringAgainUpdatesWithAWarning) {
    start({});
    RemoteConfigManager::AddOrUpdateValue("ShowAdsAfterLevel", 5);
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "[Firebase] RemoteKey Updated : ShowAdsAfterLevel"));
    EXPECT_TRUE(log.contains("[Firebase] RemoteKey Added : Taichi_Enabled"));
    EXPECT_EQ(RemoteConfigManager::GetRemoteValue<int>("ShowAdsAfterLevel").Value, 5);
}

// The default is registered as a float of 0.15. Reading it as double does not widen it: the result
// is 0.0 with the static source, plus an error that names both types. Callers must use the
// registered type.
TEST_F(RemoteReadTest, DefaultsAreReadAsTheirExactType) {
    start({});
    auto wrongWidth = RemoteConfigManager::GetRemoteValue<double>("Taichi_MaxValue");
    EXPECT_EQ(wrongWidth.Value, 0.0);
    EXPECT_EQ(wrongWidth.Source, FetchSource::StaticValue);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error,
                             "RemoteValue of key 'Taichi_MaxValue' is registered as float, not read as double"));
}

// Sets the services up by hand because start() has no way to ask for a failing fetch. The server's
// 4 must not show through, so the read stays at 1.
TEST_F(RemoteReadTest, AFailedFetchKeepsTheDefaultsAndLogs) {
    services::ServicesConfig config;
    config.fetch = services::FetchOutcome::Failure;
    config.remoteValues = {{"ShowAdsAfterLevel", "4"}};
    installServices(config);
    startRuntime();
    ov::MonetizationInitializeOnLoad::SetDefaultRemoteValues();
    ov::AnalyticsManager::Initialize();
    tw.run(1.5f);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error,
                             "RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : Failure"));
    EXPECT_EQ(RemoteConfigManager::GetRemoteValue<int>("ShowAdsAfterLevel").Value, 1);
    EXPECT_TRUE(recorded("FirebaseAnalytics", "LogEvent").empty()) << "no fetch completion, no RemoteSettings event";
}

}  // namespace
