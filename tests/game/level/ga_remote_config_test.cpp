// The ad-free offer's threshold from the GameAnalytics remote values: read once they are ready,
// and kept when the value is not a whole number.
#include "game/level/ga_remote_config.h"

#include <gtest/gtest.h>

#include "game/shell/ad_constants.h"
#include "monetization/sdk/outside_services.h"
#include "support/sdk_fixture.h"

namespace {

using glowcare::AdConstants;

struct Case {
    const char* remote;  // nullptr: the key is not set remotely
    int expected;
};

class GARemoteConfigTest : public testing_support::SdkFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(GARemoteConfigTest, ReadsRemoveAdsPanelOnceTheRemoteValuesAreReady) {
    services::ServicesConfig config;
    config.gameAnalyticsReadyAfter = 2.0;
    if (GetParam().remote) config.gameAnalyticsValues = {{"RemoveAdsPanel", GetParam().remote}};
    installServices(config);
    ov::OutsideServices::gameAnalytics().Initialize();
    AdConstants::showRemoveAdsAfterXLevels = 7;

    tw.create("Remote")->AddComponent<glowcare::GARemoteConfig>();
    tw.run(1.5f);
    EXPECT_EQ(AdConstants::showRemoveAdsAfterXLevels, 7);  // not ready yet
    tw.run(1.0f);
    EXPECT_EQ(AdConstants::showRemoveAdsAfterXLevels, GetParam().expected);
    AdConstants::ResetToDefaults();
}

INSTANTIATE_TEST_SUITE_P(Values, GARemoteConfigTest,
                         ::testing::Values(Case{"5", 5}, Case{nullptr, 3}, Case{"five", 7}, Case{"4x", 7}));

}  // namespace
