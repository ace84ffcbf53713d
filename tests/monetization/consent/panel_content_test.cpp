/*
 * Instantiates two panel templates from the game's resources, presses their buttons through
 * simulated pointer input and checks what the services recorded. Each test first shows a panel and
 * then clicks, because a click looks the button up by name in the running world.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/data/scene_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/find_clickable.h"
#include "monetization/consent/privacy_policy_panel.h"
#include "monetization/internet/internet_panel_object.h"
#include "monetization/sdk/monetization_preferences.h"
#include "support/sdk_fixture.h"

namespace {

// The game's own panels, driven as a player (and the automation mode) drives them: by button name.
class PanelContentTest : public testing_support::SdkFixture {
protected:
    void SetUp() override { installServices(); }
    // The audio pause is static state, so one set while a panel is up would carry over into the
    // next test.
    void TearDown() override { eng::AudioListener::setPaused(false); }
    eng::GameObject* show(const std::string& path) {
        auto asset = tw.resources().load<eng::Template>(path);
        eng::GameObject* panel = asset ? eng::Instantiate(*asset) : nullptr;
        tw.step(2);
        return panel;
    }
    // Press and release fall in different frames. The ASSERT leaves only this helper: when a
    // button can't be found, the calling test is marked failed but carries on.
    void click(const std::string& button) {
        std::string why;
        auto at = eng::ui::findClickable(tw.world(), button, &why);
        ASSERT_TRUE(at) << button << ": " << why;
        tw.press(at->x, at->y);
        tw.step();
        tw.release();
        tw.step(2);
    }
};

TEST_F(PanelContentTest, ThePrivacyPanelsButtonsAcceptAndOpenThePolicy) {
    ASSERT_NE(show("sdk/privacy_policy_panel"), nullptr);
    EXPECT_FALSE(log.contains(eng::LogLevel::Error, ""));
    click("PrivacyLinkButton");
    EXPECT_EQ(recorded("UrlOpener", "OpenUrl").size(), 1u);
    click("PrivacyAcceptButton");
    EXPECT_TRUE(ov::MonetizationPreferences::PrivacyPolicy.Get());
    // Acceptance disables the canvas and keeps the component, which is why the panel can still be
    // looked up here.
    EXPECT_FALSE(tw.world().FindObjectOfType<ov::PrivacyPolicyPanel>()->m_Canvas->enabled());
    std::string why;
    EXPECT_FALSE(eng::ui::findClickable(tw.world(), "PrivacyAcceptButton", &why)) << "gone with its canvas";
}

TEST_F(PanelContentTest, TheNoInternetPanelsButtonsRetryAndHelp) {
    // Goes offline before the panel exists, so the panel doesn't start out with a connection.
    host->reachability().setOverride(false);
    ASSERT_NE(show("sdk/no_internet_panel"), nullptr);
    EXPECT_FALSE(log.contains(eng::LogLevel::Error, ""));
    int retries = 0;
    tw.world().FindObjectOfType<ov::InternetPanelObject>()->OnRetryButtonClickedEvent.add([&] { ++retries; });
    click("NoInternetRetryButton");
    EXPECT_EQ(retries, 1);
    click("NoInternetWifiButton");
    EXPECT_EQ(recorded("Toast", "Show").size(), 1u);
}

}  // namespace
