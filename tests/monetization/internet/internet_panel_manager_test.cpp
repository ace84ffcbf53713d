/*
 * Drives the no-internet panel by overriding reachability. With Visibility 1 a periodic check
 * shows the panel when the connection goes and removes it when the connection returns; with 0 the
 * panel waits for game code to ask. Showing it sets the time scale to 0 and pauses audio, and
 * closing it undoes both. Other tests cover the retry button, the switches that refuse the panel,
 * and the choice between a toast and the Wi-Fi picker.
 */
#include "monetization/internet/internet_panel_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/internet/internet_panel_object.h"
#include "monetization/sdk/monetization_initialize_on_load.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/monetization_runtime.h"
#include "monetization/sdk/monetization_services.h"
#include "support/sdk_fixture.h"

namespace {

using ov::InternetPanelManager;

class NoInternetPanelTest : public testing_support::SdkFixture {
protected:
    // Template and settings are written before the services are installed, so start-up code that
    // reads them finds them.
    void SetUp() override {
        writePanelTemplate("sdk/test_offline", "InternetPanelObject");
        setVisibility(1);
        installServices();
        ov::MonetizationInitializeOnLoad::SetDefaultRemoteValues();
    }
    // Time scale and audio pause are static, and a test may end with the panel still up. Without
    // this reset the next test would start with time frozen and sound off.
    void TearDown() override {
        eng::Time::setTimeScale(1);
        eng::AudioListener::setPaused(false);
    }
    // PanelPath has to match the path of the template written in SetUp, or the panel has nothing
    // to be built from.
    void setVisibility(int visibility) {
        writeConfiguration(
            "InternetPopupSettings",
            R"({"version": 1, "PanelPath": "sdk/test_offline", "Visibility": )" + std::to_string(visibility) + "}");
    }
    void setOnline(bool online) { host->reachability().setOverride(online); }
    bool panelUp() { return tw.world().FindObjectOfType<ov::InternetPanelObject>() != nullptr; }
};

TEST_F(NoInternetPanelTest, ThePeriodicCheckFollowsTheConnection) {
    ov::AnalyticsManager::Initialize();
    startRuntime();
    tw.step();
    // The test with Visibility 0, which also leaves analytics uninitialized, counts 2 here.
    ASSERT_EQ(tw.world().FindObjectOfType<ov::MonetizationRuntime>()->tickablesCount, 3);
    tw.run(2);
    EXPECT_FALSE(panelUp());

    setOnline(false);
    // The check comes about once a second, so 1.1 seconds is enough for one to notice the change.
    tw.run(1.1f);
    EXPECT_TRUE(panelUp()) << "within about a second";
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(eng::AudioListener::paused());
    auto events = recorded("AppMetrica", "ReportEvent");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["parameters"].dump(), R"({"InternetPopup":"Show"})");

    // Three more offline seconds cover several checks, none of which may add a panel. The explicit
    // request below has to respect the same limit.
    tw.run(3);
    EXPECT_EQ(tw.world().FindObjectsOfType<ov::InternetPanelObject>().size(), 1u);
    ov::MonetizationServices::Internet::ShowPanelIfRequired();
    tw.step();
    EXPECT_EQ(tw.world().FindObjectsOfType<ov::InternetPanelObject>().size(), 1u) << "never a second panel";

    // A scale set while the panel is up doesn't survive the close: it goes from 0 to 0.5 here and
    // ends at 1.
    eng::Time::setTimeScale(0.5f);
    setOnline(true);
    tw.run(1.1f);
    EXPECT_FALSE(panelUp());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f) << "back to 1, not to what it was";
    EXPECT_FALSE(eng::AudioListener::paused());
    EXPECT_EQ(recorded("AppMetrica", "ReportEvent").back()["parameters"].dump(), R"({"InternetPopup":"Hide"})");
}

// The runtime isn't started here, so no periodic check can remove the panel and its disappearance
// is down to the retry alone.
TEST_F(NoInternetPanelTest, RetryRemovesThePanelOnlyWhenOnline) {
    setOnline(false);
    InternetPanelManager::ShowIfNoInternetAvailable();
    tw.step();
    auto* panel = tw.world().FindObjectOfType<ov::InternetPanelObject>();
    ASSERT_NE(panel, nullptr);
    panel->PanelRetryButton();
    tw.step();
    EXPECT_TRUE(panelUp());
    setOnline(true);
    // The same pointer is still good because the offline retry left the panel in place.
    panel->PanelRetryButton();
    tw.step();
    EXPECT_FALSE(panelUp());
}

TEST_F(NoInternetPanelTest, SwitchesThatKeepThePanelAway) {
    setOnline(false);
    ov::MonetizationPreferences::AdsRemovedForSession.Set(true);
    InternetPanelManager::ShowIfNoInternetAvailable();
    tw.step();
    EXPECT_FALSE(panelUp());
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "because ads are removed"));

    // The ads-removed flag is cleared first; otherwise it would refuse the panel again and the
    // remote switch would not be the reason.
    ov::MonetizationPreferences::AdsRemovedForSession.Set(false);
    ov::RemoteConfigManager::AddOrUpdateValue("AdsSettings", std::string(R"({"ShowInternetPopup": false})"));
    // Registering the text changes only the stored value. The configuration record that holds the
    // switch has to be rebuilt from it.
    ov::RemoteConfigManager::CreateAndUpdateConfig();
    InternetPanelManager::ShowIfNoInternetAvailable();
    tw.step();
    EXPECT_FALSE(panelUp());
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning,
                             "[SDK] Failed to show internet panel because panel is disabled via remote config!"));
}

// With the fixture's default language, ShowToast shows the toast and leaves the Wi-Fi picker
// alone.
TEST_F(NoInternetPanelTest, ShowToastDependsOnTheDevicesLanguage) {
    setOnline(false);
    InternetPanelManager::ShowIfNoInternetAvailable();
    tw.step();
    tw.world().FindObjectOfType<ov::InternetPanelObject>()->ShowToast();
    auto toasts = recorded("Toast", "Show");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]["message"], "No Internet Connection!");
    EXPECT_TRUE(recorded("WifiPicker", "PickWifiNetwork").empty());
}

class NoInternetViaCodeTest : public NoInternetPanelTest {
protected:
    // Replaces the base SetUp instead of calling it, since the language and the missing picker
    // must be in the config when the services are installed. The base TearDown still applies.
    void SetUp() override {
        writePanelTemplate("sdk/test_offline", "InternetPanelObject");
        setVisibility(0);
        services::ServicesConfig config;
        config.language = "German";
        config.wifiPickerAvailable = false;
        installServices(config);
        ov::MonetizationInitializeOnLoad::SetDefaultRemoteValues();
    }
};

TEST_F(NoInternetViaCodeTest, NothingShowsUntilGameCodeAsks) {
    startRuntime();
    tw.step();
    EXPECT_EQ(tw.world().FindObjectOfType<ov::MonetizationRuntime>()->tickablesCount, 2);
    setOnline(false);
    // With Visibility 1 the panel would have come up after about one second of this.
    tw.run(3);
    EXPECT_FALSE(panelUp());
    ov::MonetizationServices::Internet::ShowPanelIfRequired();
    tw.step();
    ASSERT_TRUE(panelUp());

    tw.world().FindObjectOfType<ov::InternetPanelObject>()->ShowToast();
    // The attempt is recorded even though the picker is unavailable, so both the failed call and
    // its fallback can be counted.
    EXPECT_EQ(recorded("WifiPicker", "PickWifiNetwork").size(), 1u) << "other languages go to the Wi-Fi picker";
    EXPECT_EQ(recorded("Toast", "Show").size(), 1u) << "the picker failed, so the toast shows";
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "Wi-Fi picker not opened"));
}

}  // namespace
