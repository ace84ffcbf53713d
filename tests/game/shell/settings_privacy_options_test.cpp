// The menu's settings panel and the level's pause panel offer the privacy options once the
// consent platform says they are required. Kept out of the SDK's own tests: the scenes draw the
// game's generated art.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/data/scene_manager.h"
#include "monetization/sdk/monetization_initialize_on_load.h"
#include "support/ads_fixture.h"

namespace {

using Geography = services::ConsentSim::Geography;

class SettingsPrivacyOptionsTest : public testing_support::AdsFixture {};

TEST_F(SettingsPrivacyOptionsTest, BothPanelsOfferThemOnceTheyAreRequired) {
    auto config = fastConfig();
    config.ads.consent.geography = Geography::EEA;
    config.ads.consent.answerAfter = 0.2;
    launch(config, {.hasUserConsent = false});
    auto& scenes = tw.world().require<eng::SceneManager>();
    ASSERT_TRUE(scenes.LoadSceneNow("Main"));
    tw.step();
    click("SettingsButton");
    tw.step();
    EXPECT_FALSE(shown("PrivacyOptionsButton")) << "not before the platform has answered";

    ov::MonetizationInitializeOnLoad::GatherConsent();
    ASSERT_TRUE(runUntil([&] { return log.contains("[Consent] Response : Obtained Successfully"); }, 5));
    ASSERT_TRUE(scenes.LoadSceneNow("Main"));
    tw.step();
    click("SettingsButton");
    tw.step();
    ASSERT_TRUE(clickable("PrivacyOptionsButton"));
    click("PrivacyOptionsButton");
    tw.run(0.5f);
    EXPECT_EQ(recorded("UMP", "ShowPrivacyOptionsForm").size(), 1u);

    ASSERT_TRUE(scenes.LoadSceneNow("Game"));
    tw.run(1);
    click("PauseButton");
    tw.run(0.5f);
    EXPECT_TRUE(clickable("PrivacyOptionsButton"));
}

}  // namespace
