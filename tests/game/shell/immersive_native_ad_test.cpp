// The menu's native ad slot: its own AdMob registry 1 s after the menu starts, ads laid out in the
// menu canvas, and nothing left behind for a later menu when this one goes; in the real menu the
// ad leaves the play button and the level grid tappable.
#include "game/shell/immersive_native_ad.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene.h"
#include "engine/data/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/find_clickable.h"
#include "game/shell/main_menu_handler.h"
#include "monetization/ads/ad_units.h"
#include "monetization/sdk/monetization_preferences.h"
#include "support/ads_fixture.h"
#include "support/shell_fixture.h"

namespace {

using glowcare::ImmersiveNativeAd;

// Launches the ads SDK for each test with the fast configuration, then looks at the ad slot from
// three sides: the objects in the canvas, the static network registry and the calls recorded for
// AdMob.
class ImmersiveNativeAdTest : public testing_support::AdsFixture {
protected:
    void SetUp() override { launch(fastConfig()); }
    // The registry is static and outlives the test's world, so entries left in it would be seen by
    // the next test.
    void TearDown() override { ImmersiveNativeAd::adNetworks.clear(); }

    /// A menu whose canvas hosts the slot.
    ImmersiveNativeAd* menu(const std::string& name) {
        eng::GameObject* canvas = tw.create(name);
        canvas->AddComponent<eng::ui::Canvas>();
        auto* handler = canvas->AddComponent<glowcare::MainMenuHandler>();
        // These references are set by hand before the world next advances, so the delayed registry
        // build finds them in place.
        handler->parent = canvas;
        auto* slot = canvas->AddComponent<ImmersiveNativeAd>();
        slot->menu = handler;
        return slot;
    }
    ov::ImmersiveAdUnit* unit() {
        // Anything but exactly one network gives nullptr, so a non-null result also proves that
        // the network was not registered twice.
        if (ImmersiveNativeAd::adNetworks.size() != 1) return nullptr;
        return ImmersiveNativeAd::adNetworks[0]->GetAdType<ov::ImmersiveAdUnit>();
    }
};

TEST_F(ImmersiveNativeAdTest, BuildsItsRegistryASecondAfterTheMenuStartsAndFillsTheCanvas) {
    menu("MenuCanvas");
    tw.run(0.9f);
    EXPECT_TRUE(ImmersiveNativeAd::adNetworks.empty()) << "a show at the menu's start finds nothing on the first visit";
    // 0.9 s and then 0.2 s more put the two checks at 0.9 s and 1.1 s, on either side of the
    // one-second delay.
    tw.run(0.2f);
    ASSERT_NE(unit(), nullptr);
    // The ad arrives some time after the registry exists, so the test polls for it, for at most 3
    // s.
    ASSERT_TRUE(runUntil([&] { return shown("MenuCanvas/ImmersiveAdHolder/ImmersiveAd") != nullptr; }, 3));
    EXPECT_TRUE(ImmersiveNativeAd::adNetworks[0]->IsInitialized());
    EXPECT_EQ(recorded("Admob", "LoadImmersiveAd").size(), 4u);
}

TEST_F(ImmersiveNativeAdTest, ALaterMenuNeverShowsAdsOfTheCanvasThatWentAway) {
    menu("MenuCanvas");
    ASSERT_TRUE(runUntil([&] { return shown("MenuCanvas/ImmersiveAdHolder/ImmersiveAd") != nullptr; }, 4));
    // Replacing the scene takes the menu's canvas with it. The static registry does not go by
    // itself, so it has to be emptied as part of that teardown.
    tw.world().switchScene(std::make_unique<eng::Scene>("Game", -1));
    EXPECT_TRUE(ImmersiveNativeAd::adNetworks.empty());

    ImmersiveNativeAd* later = menu("LaterCanvas");
    tw.step();
    // Just one step has passed, so the later menu's own registry is not built yet; a show at this
    // point must find nothing, not the earlier menu's ads.
    later->ShowImmersive("MainMenu");
    EXPECT_EQ(unit(), nullptr);
    ASSERT_TRUE(runUntil([&] { return shown("LaterCanvas/ImmersiveAdHolder/ImmersiveAd") != nullptr; }, 4))
        << "the later menu's own registry fills its own canvas";
}

TEST_F(ImmersiveNativeAdTest, NothingIsShownWhileAdsAreRemoved) {
    ImmersiveNativeAd* slot = menu("MenuCanvas");
    ASSERT_TRUE(runUntil([&] { return shown("MenuCanvas/ImmersiveAdHolder/ImmersiveAd") != nullptr; }, 4));
    ov::MonetizationPreferences::AdsRemovedForSession.Set(true);
    // Both counts are taken after the flag is set, so calls recorded while setting it are not
    // charged to the show below.
    const std::size_t loads = recorded("Admob", "LoadImmersiveAd").size();
    const std::size_t lines = host->recorder().lines().size();
    slot->ShowImmersive("MainMenu");
    EXPECT_EQ(recorded("Admob", "LoadImmersiveAd").size(), loads);
    // The total line count also catches calls other than a load, such as showing an ad that was
    // loaded earlier.
    EXPECT_EQ(host->recorder().lines().size(), lines);
}

TEST_F(ImmersiveNativeAdTest, TheMainMenuShowsItsAdWithoutCoveringItsButtons) {
    testing_support::ShellState game;
    ASSERT_TRUE(tw.world().require<eng::SceneManager>().LoadSceneNow("Main"));
    auto* handler = glowcare::MainMenuHandler::Instance();
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(handler->immersiveAd, nullptr);
    EXPECT_EQ(handler->immersiveAd->menu, handler);
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/NativeAdHost/ImmersiveAdHolder/ImmersiveAd") != nullptr; }, 4));
    // The ad is on screen by now, so a button under it would fail here. Level1 and Level35 are the
    // two ends of the grid, and `why` carries the reason into the failure message.
    for (const char* button : {"PlayButton", "Level1", "Level35"}) {
        std::string why;
        EXPECT_TRUE(eng::ui::findClickable(tw.world(), button, &why)) << button << ": " << why;
    }
}

}  // namespace
