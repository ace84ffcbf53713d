/*
 * Checks how JSON settings become typed configuration structs, and how ad units are listed and
 * looked up. The fixture tests call LoadConfiguration on the game's own assets or on a file
 * written just before the load, then compare fields with the asset or with the struct's defaults.
 * The failure cases build a world of their own on each pass and judge the load twice: by the
 * struct it returns and by the errors in the captured log.
 */
#include "monetization/sdk/configuration_loader.h"

#include <gtest/gtest.h>

#include "monetization/sdk/configuration_paths.h"
#include "monetization/sdk/configuration_records.h"
#include "monetization/sdk/monetization_constants.h"
#include "support/sdk_fixture.h"

namespace {

using namespace ov;
using Paths = MonetizationConfigurationsPath;

class ConfigurationTest : public testing_support::SdkFixture {};

TEST_F(ConfigurationTest, TheGamesAssetsLoadCleanly) {
    EXPECT_TRUE(LoadConfiguration<SDKConfiguration>(Paths::SDK).AutoInitialize);
    EXPECT_FALSE(LoadConfiguration<AdjustConfiguration>(Paths::Adjust).AppToken.empty());
    auto units = LoadConfiguration<AdUnitsConfiguration>(Paths::AdUnits);
    AdUnitIdInfo collapsible;
    EXPECT_TRUE(units.Admob.TryGetAdUnitInfo(AdFormat::CollapsibleBanner, collapsible));
    EXPECT_FALSE(collapsible.AdUnitId.empty());
    EXPECT_FALSE(LoadConfiguration<AppMetricaConfiguration>(Paths::AppMetrica).ApiKey.empty());
    EXPECT_EQ(LoadConfiguration<ConsentConfiguration>(Paths::Consent).DeviceIds.front(), "SIMULATOR");
    EXPECT_FALSE(LoadConfiguration<InternetPanelConfiguration>(Paths::Internet).PanelPath.empty());
    // Searching backwards from position 0 can match only at index 0, so this is a starts-with
    // test; a link without the prefix gives npos.
    EXPECT_EQ(LoadConfiguration<PrivacyConfiguration>(Paths::Privacy).PrivacyPolicyLink.rfind("https://", 0), 0u);
    EXPECT_EQ(LoadConfiguration<RemoteConfiguration>(Paths::Remote).NextInterstitialDelay, 10);
    EXPECT_FALSE(log.contains(eng::LogLevel::Error, "")) << "no asset is missing or broken";
}

TEST_F(ConfigurationTest, FieldsTheAssetLeavesOutKeepTheirDefaults) {
    // Only SessionTimeout and ApiKey are given here; the three flags checked below are absent and
    // so come from the struct.
    writeConfiguration("AppMetricaSettings", R"({"version": 1, "ApiKey": "k", "SessionTimeout": 30})");
    auto c = LoadConfiguration<AppMetricaConfiguration>(Paths::AppMetrica);
    EXPECT_EQ(c.SessionTimeout, 30);
    EXPECT_TRUE(c.CrashReporting);
    EXPECT_TRUE(c.SessionsAutoTracking);
    EXPECT_FALSE(c.Logs);
}

TEST(ConfigurationLoadTest, ABrokenOrMissingAssetGivesTheDefaultsAndSaysWhy) {
    struct Case {
        const char* content;  // nullptr: no such asset
        const char* logged;
        const char* why;
    };
    const Case cases[] = {
        {nullptr, "Configuration 'Configurations/Absent' is missing or not valid JSON; using its defaults",
         "(file not found: resources/Configurations/Absent.json)"},
        {"{not json", "Configuration 'Configurations/Absent' is missing or not valid JSON; using its defaults",
         "(not valid JSON: "},
        {R"({"version": 1, "AutoInitialize": "yes"})", "field 'AutoInitialize': expected true or false", ""},
        {R"({"version": 1, "AutoInitialise": true})", "field 'AutoInitialise': unknown field", ""},
    };
    for (auto& c : cases) {
        testing_support::TestWorld world;
        // A null content writes no file, so that case meets an absent asset instead of an empty
        // one.
        if (c.content) world.writeContent("resources/Configurations/Absent.json", c.content);
        eng::LogCapture capture;
        EXPECT_FALSE(LoadConfiguration<SDKConfiguration>("Configurations/Absent").AutoInitialize) << c.logged;
        EXPECT_TRUE(capture.contains(eng::LogLevel::Error, c.logged)) << c.logged;
        EXPECT_TRUE(capture.contains(eng::LogLevel::Error, c.why)) << c.logged;
        int errors = 0;
        // The comparison adds 1 for an error line and 0 for others. With a total of one, both
        // fragments checked above must have come from the same line.
        for (auto& line : capture.lines()) errors += line.level == eng::LogLevel::Error;
        EXPECT_EQ(errors, 1) << "said once: " << c.logged;
    }
}

TEST(AdNetworkInfoTest, TryGetAdUnitInfoTakesTheFirstMatch) {
    AdNetworkInfo info;
    AdUnitIdInfo found;
    EXPECT_FALSE(info.TryGetAdUnitInfo(AdFormat::Banner, found));
    // Two banners are listed so that the order decides: the lookup must give b1, not b2. The
    // failed MRec lookup that follows must then clear the b1 still held in the output argument.
    info.AdUnitsInfo = {{AdFormat::Interstitial, "i"}, {AdFormat::Banner, "b1"}, {AdFormat::Banner, "b2"}};
    EXPECT_TRUE(info.TryGetAdUnitInfo(AdFormat::Banner, found));
    EXPECT_EQ(found.AdUnitId, "b1");
    EXPECT_FALSE(info.TryGetAdUnitInfo(AdFormat::MRec, found));
    EXPECT_TRUE(found.AdUnitId.empty());
}

TEST(MonetizationConstantsTest, AdmobTestSetInOrder) {
    auto test = MonetizationConstants::GetAdmobTestAds();
    EXPECT_EQ(test.AppKey, "dummy~appkey");
    // A fatal check, because index 5 below is valid only if all six units are there.
    ASSERT_EQ(test.AdUnitsInfo.size(), 6u);
    EXPECT_EQ(test.AdUnitsInfo[0].AdType, AdFormat::CollapsibleBanner);
    EXPECT_EQ(test.AdUnitsInfo[5].AdUnitId, "/22818360672/immersive-debug");
}

}  // namespace
