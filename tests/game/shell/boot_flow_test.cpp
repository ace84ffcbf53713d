// From the first scene to the loading screen: the boot scene and its persistent services, the
// splash's policy-accepted handler on a first and a later launch, the simpler splash loader, and the
// scene-wide collider switch.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/data/prefs.h"
#include "engine/data/scene_manager.h"
#include "engine/physics/collider2d.h"
#include "game/data/game_data.h"
#include "game/shell/ad_constants.h"
#include "game/shell/anr_sucker.h"
#include "game/shell/audio_manager.h"
#include "game/shell/disable_game.h"
#include "game/shell/dummy_splash_loading.h"
#include "game/shell/haptic_manager.h"
#include "game/shell/loading_handler.h"
#include "game/shell/splash.h"
#include "monetization/ads/avoid_app_open.h"
#include "monetization/consent/privacy_policy_panel.h"
#include "support/shell_fixture.h"
#include "support/test_world.h"

namespace {

using namespace glowcare;
using testing_support::ShellState;
using testing_support::TestWorld;

// Follows control from the Boot scene to Splash and on to the loading panel, or to the next scene
// with the simpler loader. The stored policy preference decides whether the splash starts loading
// by itself or waits for Accept, and that start is also what resets the session's values. Part of
// the checked state is static or stored, so the tests set it to known values before a scene loads.
// A world moves only when stepped or run, so the checks after a scene load follow such a call.
TEST(BootFlowTest, TheBootSceneGoesToSplashAndKeepsItsServices) {
    ShellState state;
    // Held by pointer so that the test can destroy the world halfway and still ask about the
    // watchdog afterwards.
    auto tw = std::make_unique<TestWorld>();
    ASSERT_TRUE(tw->world().require<eng::SceneManager>().LoadSceneNow("Boot"));
    tw->step();
    EXPECT_EQ(tw->world().activeScene().name(), "Splash");
    // Splash is the active scene by now, so finding these objects shows that they outlived the
    // change of scene.
    for (const char* service : {"AudioManager", "HapticManager", "ANROperation", "DeviceSettings"})
        EXPECT_NE(tw->world().Find(service), nullptr) << service;
    ASSERT_NE(AudioManager::Instance(), nullptr);
    ASSERT_NE(HapticManager::Instance(), nullptr);

    // Every clip type has its own entry with a sound that loaded.
    std::set<int> types;
    for (auto& entry : AudioManager::Instance()->m_AudioData) {
        types.insert(static_cast<int>(entry.ClipName));
        ASSERT_FALSE(entry.Clips.empty());
        for (auto& clip : entry.Clips) EXPECT_TRUE(clip.get() && clip.get()->frames() > 0) << clip.path();
    }
    // The set holds distinct values, so 34 of them with 0 as the smallest and 33 as the largest
    // leave no gap: each number from 0 to 33 has an entry.
    EXPECT_EQ(types.size(), 34u);
    EXPECT_EQ(*types.begin(), 0);
    EXPECT_EQ(*types.rbegin(), 33);
    EXPECT_TRUE(AudioManager::Instance()->entry(ClipType::BGGameplay)->Loop);

    // The watchdog runs from the first frame and stops with the application.
    ASSERT_NE(ANRSucker::watchdog(), nullptr);
    EXPECT_TRUE(ANRSucker::watchdog()->running());
    tw.reset();
    // The watchdog is reached through a static function and its object is still there after the
    // world is gone, so its state can be read here.
    EXPECT_FALSE(ANRSucker::watchdog()->running());
}

TEST(BootFlowTest, TheSplashStartsTheSessionAfreshOnceThePolicyIsAccepted) {
    for (bool acceptedBefore : {true, false}) {
        SCOPED_TRACE(acceptedBefore ? "later launch" : "first launch");
        ShellState state;
        TestWorld tw;
        tw.prefs().SetInt("OVPrefs_PrivacyPolicy", acceptedBefore ? 1 : 0);
        // These are leftovers of an earlier session: an ad-free period, two counted ads and
        // another mode. Without them the reset checked below could not be told from untouched
        // defaults.
        tw.prefs().SetInt("RemoveAdsForSession", 1);
        AdConstants::adCount = 2;
        GameData::Instance().SelectedMode = GameModes::Sorting;
        ASSERT_TRUE(tw.world().require<eng::SceneManager>().LoadSceneNow("Splash"));
        tw.step();
        auto* loader = tw.world().Find("Splash")->GetComponent<LoadingHandler>();
        // With the policy already accepted, one step is enough to start loading. Otherwise the
        // loader waits, and the ad count of 2 is still in place.
        EXPECT_EQ(loader->loading(), acceptedBefore);
        if (!acceptedBefore) {
            EXPECT_EQ(AdConstants::adCount, 2);
            // Accept reaches the loader within the call: no step lies between it and the checks
            // that loading has begun and the session is reset.
            tw.create("PrivacyPanel")->AddComponent<ov::PrivacyPolicyPanel>()->Accept();
        }
        EXPECT_TRUE(loader->loading());
        EXPECT_EQ(tw.prefs().GetInt("RemoveAdsForSession"), 0);
        EXPECT_EQ(AdConstants::adCount, 0);
        EXPECT_EQ(GameData::Instance().SelectedMode, GameModes::Skincare);
        tw.step();
        EXPECT_TRUE(loader->LoadingPanel->activeInHierarchy());
    }
}

// The app-open ad on load would come up over the loading screen: a touch there cancels it.
TEST(BootFlowTest, TheFirstTouchOnTheSplashCancelsTheAppOpenAdOnLoad) {
    ShellState state;
    TestWorld tw;
    tw.prefs().SetInt("OVPrefs_PrivacyPolicy", 1);
    ASSERT_TRUE(tw.world().require<eng::SceneManager>().LoadSceneNow("Splash"));
    tw.run(0.5f);
    // The flag has to be set before the touch, or finding it false afterwards would prove nothing.
    ASSERT_TRUE(ov::AvoidAppOpen::flag);
    tw.press(540, 960);
    tw.step();
    tw.release();
    tw.step();
    EXPECT_FALSE(ov::AvoidAppOpen::flag);
    auto* loader = tw.world().Find("Splash")->GetComponent<LoadingHandler>();
    EXPECT_TRUE(loader->LoadingPanel->activeInHierarchy()) << "the loading screen goes on";
}

TEST(BootFlowTest, TheSimpleSplashLoaderFillsItsImageThenLoadsTheNextScene) {
    ShellState state;
    TestWorld tw;
    tw.prefs().SetInt("OVPrefs_PrivacyPolicy", 1);
    // Provides a small scene under the name the loader goes to, so that reaching it can be checked
    // by name.
    tw.writeContent("scenes/Main.json", R"({"version":1,"objects":[{"name":"MenuMark"}]})");
    tw.loadSceneJson(R"({"version":1,"objects":[
      {"id":"canvas","name":"Canvas","components":[{"type":"Canvas"}],"children":[
        {"id":"fill","name":"Fill","components":[{"type":"RectTransform"},{"type":"UIImage","fillAmount":0}]}]},
      {"name":"Loader","components":[{"type":"DummySplashLoading","fillImage":"#fill","fillTime":2}]}]})");
    auto* fill = tw.world().Find("Canvas/Fill")->GetComponent<eng::ui::UIImage>();
    tw.run(1);
    // One second of a two-second fill gives 0.5, and the tolerance of 0.02 stands for 0.04 s.
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.02f);
    tw.run(0.9f);
    // At 1.9 s the fill is not complete, so the scene has not changed. The next 0.3 s brings the
    // time to 2.2 s, past the end of the fill.
    EXPECT_EQ(tw.world().activeScene().name(), "Test");
    tw.run(0.3f);
    EXPECT_EQ(tw.world().activeScene().name(), "Main");
}

TEST(BootFlowTest, DisableGameSwitchesEveryColliderOfTheScene) {
    TestWorld tw;
    tw.loadSceneJson(R"({"version":1,"objects":[
      {"name":"Switch","components":[{"type":"DisableGame"}]},
      {"name":"Tool","components":[{"type":"BoxCollider2D"}],"children":[{"name":"Tip","components":[{"type":"CircleCollider2D"}]}]},
      {"name":"Face","components":[{"type":"BoxCollider2D"}]}]})");
    tw.step();
    ASSERT_NE(DisableGame::Instance(), nullptr);
    // Collected once before any switching, so both passes check the same three colliders,
    // including the one on the child object Tip.
    auto colliders = tw.world().FindObjectsOfType<eng::Collider2D>();
    ASSERT_EQ(colliders.size(), 3u);
    // Off comes first, so the second pass has to turn the colliders back on and not merely leave
    // them as they were.
    for (bool on : {false, true}) {
        DisableGame::Instance()->ManipulateColliders(on);
        for (auto* c : colliders) EXPECT_EQ(c->enabled(), on) << c->gameObject()->path();
    }
}

}  // namespace
