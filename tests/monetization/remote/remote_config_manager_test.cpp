/*
 * Checks how the AdsSettings text becomes the configuration record. The first test applies texts
 * directly to a fresh record; the second follows a whole fetch, from the local default through the
 * game's handlers and the RemoteSettings report to the refreshed record. The last one pins the
 * default text itself.
 */
#include "monetization/remote/remote_config_manager.h"

#include <gtest/gtest.h>

#include "monetization/analytics/analytics_manager.h"
#include "monetization/sdk/monetization_initialize_on_load.h"
#include "support/sdk_fixture.h"

namespace {

using ov::RemoteConfiguration;

class AdsSettingsTest : public testing_support::SdkFixture {};

TEST_F(AdsSettingsTest, OutsideTextOverwritesOnlyWhatItSetsAndCorrectly) {
    struct Case {
        std::string text;
        RemoteConfiguration expected;
        const char* logged;  // nullptr: nothing logged
    };
    const RemoteConfiguration defaults;
    RemoteConfiguration delay30;
    delay30.NextInterstitialDelay = 30;
    RemoteConfiguration noPopup;
    noPopup.ShowInternetPopup = false;
    // Unknown fields are skipped, but one field of the wrong type rejects the whole text: with
    // "30" given as a string, the valid ShowInternetPopup beside it isn't applied either. The last
    // case nests 100000 arrays and must end in a logged error at the 256-level limit.
    const Case cases[] = {
        {R"({"NextInterstitialDelay": 30})", delay30, nullptr},
        {R"({"ShowInternetPopup": false, "AddedLater": [1, 2]})", noPopup, nullptr},
        {"{not json", defaults, "AdsSettings is not a JSON object"},
        {"[1, 2]", defaults, "AdsSettings is not a JSON object"},
        {R"({"NextInterstitialDelay": "30", "ShowInternetPopup": false})", defaults,
         "field 'NextInterstitialDelay': expected a whole number"},
        {"", defaults, "AdsSettings is empty"},
        {std::string(100000, '[') + std::string(100000, ']'), defaults,
         "AdsSettings is not a JSON object (nested deeper than 256 levels)"},
    };
    for (auto& c : cases) {
        // Cleared for each case, since the cases without an expected message require an empty log.
        log.clear();
        RemoteConfiguration record;
        ov::applyAdsSettings(c.text, record);
        // Comparing the written form of both records covers every field in the record table,
        // including those a text should have left alone.
        EXPECT_EQ(eng::recordTable<RemoteConfiguration>().write(&record),
                  eng::recordTable<RemoteConfiguration>().write(&c.expected))
            << c.text.substr(0, 60);
        if (c.logged)
            EXPECT_TRUE(log.contains(c.logged)) << c.text.substr(0, 60);
        else
            EXPECT_TRUE(log.lines().empty()) << c.text.substr(0, 60);
    }
}

TEST_F(AdsSettingsTest, EveryFetchSendsRemoteSettingsBeforeTheRecordIsRefreshed) {
    services::ServicesConfig config;
    config.remoteValues = {{"AdsSettings", R"({"NextInterstitialDelay": 25, "UseAdmobCollapsible": false})"}};
    installServices(config);
    startRuntime();
    ov::MonetizationInitializeOnLoad::SetDefaultRemoteValues();
    EXPECT_EQ(ov::RemoteConfigManager::Configuration().NextInterstitialDelay, 10) << "built from the local default";
    int delaySeenByGameHandler = 0;
    // Subscribed before Initialize brings Firebase up, which puts this handler ahead of the
    // refresh. It therefore reads the old 10 although 25 has already been fetched.
    ov::RemoteConfigManager::OnFetchComplete::add(
        [&] { delaySeenByGameHandler = ov::RemoteConfigManager::Configuration().NextInterstitialDelay; });
    ov::AnalyticsManager::Initialize();
    tw.run(1.5f);

    auto events = recorded("AppMetrica", "ReportEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "Monetization");
    // The report carries just the two fields the server sent, not the full record.
    EXPECT_EQ(events[0]["parameters"].dump(),
              R"({"RemoteSettings":{"NextInterstitialDelay":25,"UseAdmobCollapsible":false}})");
    EXPECT_EQ(ov::RemoteConfigManager::Configuration().NextInterstitialDelay, 25);
    EXPECT_FALSE(ov::RemoteConfigManager::Configuration().UseAdmobCollapsible);
    // The server text doesn't mention this field, so its default stays.
    EXPECT_TRUE(ov::RemoteConfigManager::Configuration().ShowInternetPopup);
    EXPECT_EQ(delaySeenByGameHandler, 10) << "a handler subscribed before Firebase came up runs before the refresh";

    // Completes again with no new fetch and the same values, so a report doesn't depend on
    // anything having changed.
    ov::RemoteConfigManager::remoteConfig().InvokeOnFetchComplete();
    EXPECT_EQ(recorded("AppMetrica", "ReportEvent").size(), 2u) << "sent on every completion";
}

TEST_F(AdsSettingsTest, TheDefaultIsTheRecordsJson) {
    installServices();
    ov::MonetizationInitializeOnLoad::SetDefaultRemoteValues();
    // The text is compared exactly, so adding, renaming or reordering a field of the record
    // changes this expectation.
    EXPECT_EQ(
        ov::RemoteConfigManager::GetRemoteValue<std::string>("AdsSettings").Value,
        R"({"ShowInternetPopup":true,"UseAdmobCollapsible":true,"DisableMaxOn2GBDevices":true,"NextInterstitialDelay":10})");
}

}  // namespace
