// Granting the ad-free period: the SDK preference, the banner and medium rectangle hidden, and the
// two analytics events.
#include "game/shell/ad_constants.h"

#include <gtest/gtest.h>

#include "engine/data/prefs.h"
#include "support/sdk_fixture.h"
#include "support/shell_fixture.h"

namespace {

// Calls the static functions of AdConstants and checks their effect on stored preferences, on the
// recorded ad calls and on the analytics events. The counters are static and outlive a test, so a
// test that depends on them resets them first.
class AdConstantsTest : public testing_support::SdkFixture {
protected:
    testing_support::ShellState state;
};

TEST_F(AdConstantsTest, RemoveAdsForSessionHidesTheAdsAndReportsIt) {
    installServices();
    glowcare::AdConstants::RemoveAdsForSession();
    EXPECT_EQ(tw.prefs().GetInt("RemoveAdsForSession"), 1);
    // Comparing the whole list also fixes the order and rules out further ad calls.
    EXPECT_EQ(state.ads->calls, (std::vector<std::string>{"HideBanner", "HideMRec"}));
    auto firebase = recorded("FirebaseAnalytics", "LogEvent");
    ASSERT_EQ(firebase.size(), 1u);
    EXPECT_EQ(firebase[0]["name"], "RemoveAdsForSession");
    auto design = recorded("GameAnalytics", "NewDesignEvent");
    ASSERT_EQ(design.size(), 1u);
    EXPECT_EQ(design[0]["eventId"], "RemoveAdsForSession");
}

TEST_F(AdConstantsTest, TheThirdRewardedViewEarnsTheAdFreePeriod) {
    using glowcare::AdConstants;
    AdConstants::ResetToDefaults();
    EXPECT_EQ(AdConstants::adFreeProgressText(), "0/3");
    // The text is read after the view is counted, so the third call returns true and still shows
    // 3/3 instead of starting again at 0/3.
    const std::pair<bool, const char*> views[] = {{false, "1/3"}, {false, "2/3"}, {true, "3/3"}};
    for (const auto& [earned, text] : views) {
        EXPECT_EQ(AdConstants::countAdFreeReward(), earned) << text;
        EXPECT_EQ(AdConstants::adFreeProgressText(), text);
    }
    // Leaves no counted views behind for whichever test runs next.
    AdConstants::ResetToDefaults();
}

TEST_F(AdConstantsTest, ResetToDefaultsRestoresTheLaunchValues) {
    // Moves these values away from their defaults first, so that the checks below can tell a reset
    // from no change.
    glowcare::AdConstants::adCount = 3;
    glowcare::AdConstants::AdPriority = "Interstitial";
    glowcare::AdConstants::rewardedLevel = true;
    glowcare::AdConstants::ResetToDefaults();
    EXPECT_EQ(glowcare::AdConstants::adCount, 0);
    EXPECT_EQ(glowcare::AdConstants::AdPriority, "Collapsible");
    EXPECT_FALSE(glowcare::AdConstants::rewardedLevel);
    EXPECT_EQ(glowcare::AdConstants::showMRECAfterXLevels, 2);
}

}  // namespace
