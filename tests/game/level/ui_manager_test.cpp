// The HUD around a running level: countdown and time-out, revive, pause, settings switches, hints,
// skip, the ad break and the rate-us panel.
#include "game/level/ui_manager.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/data/prefs.h"
#include "engine/data/scene_manager.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/haptics.h"
#include "engine/ui/find_clickable.h"
#include "game/level/level_tasks_manager.h"
#include "game/shell/ad_constants.h"
#include "support/level_fixture.h"

namespace {

using glowcare::AdConstants;
using glowcare::GameModes;
using glowcare::UIManager;

// Runs a level with its HUD and calls the handlers behind the buttons, then checks the panels, the
// countdown, the preferences and the ads asked for. Most tests use playTapLevel(), whose tap
// target has a collider: collidersEnabled() then tells whether the player can still touch the
// level while a panel is open. Rewards are settled through ads->earn() or ads->close(), which lets
// a test look at the state between asking and being paid. timeOut() shortens the countdown and
// needs a running level.
class UIManagerTest : public testing_support::LevelFixture {
protected:
    /// A level whose one task is a tap target with a collider.
    void playTapLevel(float levelTime = 90, GameModes mode = GameModes::Skincare, int level = 0) {
        // The same template is rewritten on each call, so a test can replay it with another time
        // limit and mode.
        tw.writeContent("templates/test/tap.json",
                        R"({"version": 1, "root": {"id": "level", "name": "TapLevel", "components": [
            {"type": "LevelManager", "levelTime": )" +
                            std::to_string(levelTime) + R"(},
            {"type": "LevelTasksManager", "AllTasks": ["#tap"]}], "children": [
            {"id": "tap", "name": "Tap", "components": [{"type": "BoxCollider2D", "size": [1, 1]},
                                                       {"type": "TapTask", "tasksManager": "#level"}]}]}})");
        play("test/tap", mode, level);
    }
    bool collidersEnabled() {
        // Looks at one collider, which is enough for the tap level. A world without a collider
        // also gives false.
        auto* collider = tw.world().FindObjectOfType<eng::Collider2D>();
        return collider && collider->enabled();
    }
    int firebaseSkips() {
        int n = 0;
        for (const auto& line : recorded("FirebaseAnalytics", "LogEvent")) n += line["name"] == "Skip" ? 1 : 0;
        return n;
    }
    void timeOut() {
        // A single frame takes longer than the 0.01 s left, so one step is enough to reach the
        // time-out.
        hud().countdownTime = 0.01f;
        tw.step();
        ASSERT_TRUE(active(hud().TimesUp));
    }
};

TEST_F(UIManagerTest, TheLabelShowsMinutesAndSeconds) {
    // Fractions are dropped and not rounded: 59.9 stays 00:59 and 3599.5 stays 59:59. 150 splits
    // into 2 minutes and 30 seconds, and a negative time shows as zero.
    const std::pair<float, const char*> cases[] = {{0, "00:00"},   {0.3f, "00:00"},    {59.9f, "00:59"}, {60, "01:00"},
                                                   {150, "02:30"}, {3599.5f, "59:59"}, {-2, "00:00"}};
    for (auto [seconds, label] : cases) EXPECT_EQ(UIManager::formatTime(seconds), label) << seconds;
}

TEST_F(UIManagerTest, TheCountdownRunsOutOnceWithTheLabelAtZero) {
    // Vibration has to be on, as the number of recorded vibrations is how this test counts
    // time-outs.
    tw.prefs().SetInt("Haptic", 1);
    playTapLevel();
    hud().countdownTime = 0.3f;
    // Drops whatever was recorded while the level loaded, so the single entry expected below
    // belongs to the time-out.
    tw.world().require<eng::Haptics>().clearRecorded();
    // One frame of 0.5 s overshoots the 0.3 s left by 0.2 s; both the label and the stored time
    // must stop at zero and not go below it.
    tw.step(1, 0.5f);
    EXPECT_EQ(hud().timerText->text, "00:00");
    EXPECT_FLOAT_EQ(hud().countdownTime, 0);
    EXPECT_FALSE(hud().isTimerRunning);
    EXPECT_TRUE(hud().levelCompleted);
    EXPECT_TRUE(active(hud().TimesUp));
    EXPECT_FALSE(collidersEnabled());
    // Another 15 s in 30 frames, in which an expired countdown must not fire again.
    tw.step(30, 0.5f);
    ASSERT_EQ(tw.world().require<eng::Haptics>().recorded().size(), 1u) << "one time-out";
    EXPECT_EQ(tw.world().require<eng::Haptics>().recorded()[0].kind, "Warning");
}

TEST_F(UIManagerTest, ExtraTimeRevivesOnlyForAnEarnedAdAndCanRunOutAgain) {
    playTapLevel();
    timeOut();
    hud().RewardTime(30);
    EXPECT_EQ(ads->calls.back(), "ShowRewarded:ExtraTime");
    // Closing the ad without a reward has to leave the panel open and the level stopped, so the
    // player can still try again.
    ads->close();
    EXPECT_TRUE(active(hud().TimesUp)) << "an ad closed early changes nothing";
    EXPECT_TRUE(hud().levelCompleted);

    hud().RewardTime(30);
    ads->earn();
    EXPECT_FALSE(active(hud().TimesUp));
    EXPECT_TRUE(hud().isTimerRunning);
    EXPECT_FALSE(hud().levelCompleted);
    EXPECT_TRUE(collidersEnabled());
    // The 30 s granted are nearly used up here, and the next 0.6 s bring the total to 30.1 s.
    tw.run(29.5f);
    EXPECT_FALSE(active(hud().TimesUp));
    tw.run(0.6f);
    EXPECT_TRUE(active(hud().TimesUp)) << "a second time-out shows the panel again";
}

TEST_F(UIManagerTest, RefusingExtraTimeFailsTheLevel) {
    for (bool val : {false, true}) {  // with no time left, closing the panel either way fails
        playTapLevel();
        timeOut();
        hud().CloseTimesUp(val);
        EXPECT_FALSE(active(hud().TimesUp)) << val;
        EXPECT_TRUE(active(hud().Fail)) << val;
        EXPECT_FALSE(hud().isTimerRunning) << val;
    }
}

TEST_F(UIManagerTest, PauseHoldsTheCountdownAndTheSwitchesFollowThePreferences) {
    // Music is stored as off and Sound is not stored, so both the saved value and the default are
    // covered when the panel opens.
    tw.prefs().SetInt("Music", 0);
    playTapLevel();
    hud().PauseGame();
    EXPECT_TRUE(active(hud().Pause));
    EXPECT_FALSE(collidersEnabled());
    EXPECT_EQ(ads->calls.back(), "ShowMRec");
    EXPECT_TRUE(active(hud().musicOffState));
    EXPECT_FALSE(active(hud().musicOnState));
    EXPECT_TRUE(active(hud().soundOnState)) << "a missing switch counts as on";
    // Taken while paused; it serves both to show that 2 s of pause cost nothing and to measure the
    // second after resuming.
    const float left = hud().countdownTime;
    tw.run(2);
    EXPECT_FLOAT_EQ(hud().countdownTime, left);

    hud().Sound(false);
    EXPECT_EQ(tw.prefs().GetInt("Sound", 1), 0);
    EXPECT_TRUE(active(hud().soundOffState));
    hud().ResumeGame();
    EXPECT_FALSE(active(hud().Pause));
    EXPECT_TRUE(collidersEnabled());
    EXPECT_EQ(ads->calls.back(), "HideMRec");
    tw.run(1);
    // The margin allows for the second being made up of whole frames.
    EXPECT_NEAR(hud().countdownTime, left - 1, 0.05f);
}

TEST_F(UIManagerTest, OneFreeHintThenEachCostsAnEarnedAd) {
    // Played as Sorting level 2, which matches the key 2 below. The entry for level 0 has no
    // picture, so choosing the wrong entry would not give the expected image.
    playTapLevel(90, GameModes::Sorting, 2);
    auto picture = std::make_shared<eng::Sprite>();
    hud().hintSprites = {{0, nullptr}, {2, picture}};
    hud().OpenHint(true);
    EXPECT_TRUE(active(hud().hintPanel));
    EXPECT_EQ(hud().hintImage->sprite, picture);
    // Once the free hint is used, the icon changes to the one that announces an ad.
    EXPECT_EQ(hud().hintIcon->sprite, hud().rewAd);
    EXPECT_EQ(ads->count("ShowRewarded:Hint"), 0);
    hud().OpenHint(false);
    EXPECT_FALSE(active(hud().hintPanel));

    // The recorder's count adds up over the test, so it must equal 1 in the first round and 2 in
    // the second.
    for (int paid = 1; paid <= 2; ++paid) {
        hud().OpenHint(true);
        EXPECT_EQ(ads->count("ShowRewarded:Hint"), paid);
        EXPECT_FALSE(active(hud().hintPanel)) << "nothing opens before the reward";
        EXPECT_TRUE(collidersEnabled()) << "and the level stays playable";
        // Only now does the panel open and block the level; an ad that pays nothing must not leave
        // the colliders off.
        ads->earn();
        EXPECT_TRUE(active(hud().hintPanel));
        EXPECT_FALSE(collidersEnabled());
        hud().OpenHint(false);
    }
}

TEST_F(UIManagerTest, TheHintButtonShowsOnlyForASortingLevelWithAHint) {
    struct Case {
        GameModes mode;
        int level;
        bool hint, skip;
    };
    // Only level 1 is given a hint. The first case has the matching number but the wrong mode, the
    // last one the right mode but no entry. Skip belongs to the Skincare level alone, so a Sorting
    // level without a hint shows neither button.
    for (const Case& c : {Case{GameModes::Skincare, 1, false, true}, Case{GameModes::Sorting, 1, true, false},
                          Case{GameModes::Sorting, 3, false, false}}) {
        // load() is used here so that the hints can be filled in before the frame that follows;
        // the buttons are read after it.
        load(taskLevel(1), c.mode, c.level);
        hud().hintSprites = {{1, nullptr}};
        tw.step();
        EXPECT_EQ(active(hud().hintBtn->gameObject()), c.hint) << static_cast<int>(c.mode) << " " << c.level;
        EXPECT_EQ(active(hud().skipBtn->gameObject()), c.skip) << static_cast<int>(c.mode) << " " << c.level;
    }
}

TEST_F(UIManagerTest, SkipBooksTheLevelWithoutCoinsUnlessItWasUnlockedByAnAd) {
    startAnalytics();
    struct Case {
        const char* what;
        bool rewardedLevel;
        int selected, unlockedAfter, selectedAfter, skipEvents;
    };
    // Skipping the newest level, 2 of 3 unlocked, raises the count to 4 and selects level 3. The
    // ad-unlocked level 7 leaves the count at 3, goes back to level 2 and sends no skip event.
    for (const Case& c : {Case{"newest level", false, 2, 4, 3, 1}, Case{"ad-unlocked level", true, 7, 3, 2, 0}}) {
        // Recorded events add up over both cases, so the difference from this starting value is
        // compared.
        const int skipsBefore = firebaseSkips();
        data().UnlockedLevels = 3;
        data().Coins = 10;
        AdConstants::rewardedLevel = c.rewardedLevel;
        play(taskLevel(1), GameModes::Skincare, c.selected);
        hud().SkipLevel();
        EXPECT_EQ(data().UnlockedLevels, 3) << c.what << ": nothing before the reward";
        EXPECT_EQ(firebaseSkips(), skipsBefore) << c.what;
        ads->earn();
        EXPECT_EQ(firebaseSkips() - skipsBefore, c.skipEvents) << c.what << ": skip events only for a booked skip";
        EXPECT_EQ(data().UnlockedLevels, c.unlockedAfter) << c.what;
        EXPECT_EQ(data().SelectedLevel, c.selectedAfter) << c.what;
        EXPECT_FALSE(AdConstants::rewardedLevel) << c.what;
        EXPECT_EQ(data().Coins, 10) << c.what;
        EXPECT_TRUE(hud().loadingManager->loading()) << c.what;
    }
}

TEST_F(UIManagerTest, TheAdBreakCountsDownAndEndsByThePriority) {
    struct Case {
        const char* priority;
        int bannerReloads;
        const char* interstitial;
    };
    // The priority decides what the break does: four banner reloads for Collapsible, one
    // interstitial and no reload for Interstitial, one reload for Banner.
    for (const Case& c : {Case{"Collapsible", 4, nullptr}, Case{"Interstitial", 0, "ShowInterstitial:InLevelAd"},
                          Case{"Banner", 1, nullptr}}) {
        AdConstants::AdPriority = c.priority;
        playTapLevel();
        ads->mark();
        const float countdown = hud().countdownTime;
        hud().AdBreakPanel();
        EXPECT_TRUE(active(hud().adBreakPanel));
        EXPECT_FALSE(collidersEnabled());
        // The first label is read before any time passes, then one after each second, which gives
        // four labels for a break of three seconds.
        std::vector<std::string> labels{hud().adBreakTimerText->text};
        for (int s = 0; s < 3; ++s) {
            tw.run(1);
            labels.push_back(hud().adBreakTimerText->text);
        }
        EXPECT_EQ(labels, (std::vector<std::string>{"3", "2", "1", "0"})) << c.priority;
        EXPECT_FALSE(active(hud().adBreakPanel)) << c.priority;
        EXPECT_TRUE(collidersEnabled()) << c.priority;
        auto calls = ads->sinceMark();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "DestroyBanner"), c.bannerReloads) << c.priority;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowInterstitial:InLevelAd"), c.interstitial ? 1 : 0)
            << c.priority;
        EXPECT_NEAR(hud().countdownTime, countdown - 3, 0.05f) << "the countdown keeps running";
    }
}

TEST_F(UIManagerTest, NoInterstitialReadyMeansNoAdBreakAndNoSecondTry) {
    // Switched off before the level starts, so the HUD never sees an interstitial ready.
    ads->interstitialReady = false;
    playTapLevel();
    hud().AdBreakPanel();
    hud().AdBreakPanel();
    EXPECT_FALSE(active(hud().adBreakPanel));
    // Two calls but one query: the first refusal is remembered and the second call does not ask
    // again.
    EXPECT_EQ(ads->count("HasInterstitial"), 1);
}

TEST_F(UIManagerTest, RateUsOpensAtItsLevelAndStopsTime) {
    data().UnlockedLevels = 3;  // LevelIndex 2, the remote default
    playTapLevel();
    // The panel is due about 2 s into the level, between this check and the one 0.2 s later.
    tw.run(1.9f);
    EXPECT_FALSE(active(hud().feedbackPanel));
    tw.run(0.2f);
    ASSERT_TRUE(active(hud().feedbackPanel));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    for (auto* star : hud().stars) EXPECT_FALSE(active(star));
    const float left = hud().countdownTime;
    // Frames keep running while the time scale is 0, so only a countdown on unscaled time would
    // move here.
    tw.run(3);
    EXPECT_FLOAT_EQ(hud().countdownTime, left) << "the countdown runs on game time";

    hud().RateNow(3);
    // A rating of 3 lights the stars with indices 0, 1 and 2 and leaves 3 and 4 dark.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(active(hud().stars[static_cast<std::size_t>(i)]), i < 3) << i;
    hud().HideRateUspanel();
    EXPECT_FALSE(active(hud().feedbackPanel));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_TRUE(AdConstants::showRateUs) << "closing without rating asks again next time";

    data().UnlockedLevels = 2;
    playTapLevel();
    tw.run(2.5f);
    EXPECT_FALSE(active(hud().feedbackPanel)) << "other levels do not ask";
}

TEST_F(UIManagerTest, OnlyFourOrFiveStarsOpenTheStoreReview) {
    // The fake stands in for the platform's review system and counts requests and launches
    // separately, so a request that fails can be told from one that opens the review.
    auto& store = tw.world().addSystem<testing_support::FakeStoreReview>();
    data().UnlockedLevels = 3;
    for (int stars = 1; stars <= 5; ++stars) {
        // Rating clears this flag, so it has to be raised again or the panel would not open in the
        // next round.
        AdConstants::showRateUs = true;
        const int before = store.requests;
        playTapLevel();
        tw.run(2.1f);
        ASSERT_TRUE(active(hud().feedbackPanel));
        hud().RateNow(stars);
        // RateNow() only picks the stars; this call acts on them. It has to restore the time scale
        // too, or the wait for the panel to hide would never end.
        hud().RateGameNow();
        tw.step(2);
        EXPECT_EQ(store.requests - before, stars >= 4 ? 1 : 0) << stars;
        EXPECT_FALSE(AdConstants::showRateUs);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
        tw.run(1.1f);
        EXPECT_FALSE(active(hud().feedbackPanel)) << "hidden 1 s after rating";
    }
    // One launch each for four and five stars.
    EXPECT_EQ(store.launches, 2);
    playTapLevel();
    tw.run(2.1f);
    EXPECT_FALSE(active(hud().feedbackPanel)) << "once rated, no more panels in this run";

    // With five stars the request is made again, but its error must keep the launch count at 2.
    store.requestError = "Review flow unavailable";
    AdConstants::showRateUs = true;
    playTapLevel();
    tw.run(2.1f);
    hud().RateNow(5);
    hud().RateGameNow();
    tw.step(2);
    EXPECT_EQ(store.launches, 2) << "a failed request ends the review quietly";
}

TEST_F(UIManagerTest, EveryButtonNamedForAutomationCanBeTappedOnItsPanel) {
    // The names the level README gives for `click NAME`, each on the panel that shows it.
    struct Case {
        // A pointer to the panel's member lets one loop open all of them; null stands for buttons
        // on the HUD itself.
        eng::GameObject* UIManager::*panel;
        std::vector<const char*> buttons;
    };
    const Case cases[] = {
        {nullptr, {"PauseButton", "SkipButton"}},
        {&UIManager::Pause, {"MusicOn", "SoundOn", "HapticOn", "ResumeButton", "PauseHomeButton", "PauseRetryButton"}},
        {&UIManager::TimesUp, {"ExtraTimeButton", "NoThanksButton"}},
        {&UIManager::hintPanel, {"HintClose"}},
        {&UIManager::feedbackPanel, {"Star1", "Star2", "Star3", "Star4", "Star5", "RateButton", "RateUsClose"}},
        {&UIManager::WinScreen, {"ClaimButton", "NextButton", "WinHomeButton", "WinRetryButton"}},
        {&UIManager::Fail, {"FailRetryButton", "FailHomeButton"}},
        {&UIManager::removeAds, {"WatchForNoAds", "RemoveAdsClose"}},
        {&UIManager::removeAdsForLevel, {"WatchToFinish"}},
    };
    playTapLevel();
    for (const Case& c : cases) {
        eng::GameObject* panel = c.panel ? hud().*c.panel : nullptr;
        // The win screen needs WinPanel switched on as well before its buttons can be tapped.
        if (c.panel == &UIManager::WinScreen) eng::SetActive(hud().WinPanel, true);
        // The free function is used because the first case passes null, on which a member call
        // would not be possible.
        eng::SetActive(panel, true);
        tw.step();
        for (const char* name : c.buttons) {
            std::string why;
            EXPECT_TRUE(eng::ui::findClickable(tw.world(), name, &why)) << name << ": " << why;
        }
        // Closed again before the next case, so that no panel lies over the buttons of another.
        eng::SetActive(panel, false);
        eng::SetActive(hud().WinPanel, false);
    }

    hud().Pause->SetActive(true);  // the other faces of the switches
    // An off face shows only while its setting is off, so it cannot be tapped in the same pass as
    // the on faces above.
    hud().Music(false);
    hud().Sound(false);
    hud().Haptic(false);
    tw.step();
    for (const char* name : {"MusicOff", "SoundOff", "HapticOff"}) {
        std::string why;
        EXPECT_TRUE(eng::ui::findClickable(tw.world(), name, &why)) << name << ": " << why;
    }
    hud().Pause->SetActive(false);

    // The tap level above is a Skincare level, which hides the hint button, so a Sorting level is
    // loaded and given a hint for its number.
    load(taskLevel(1), GameModes::Sorting, 1);  // the hint button of a Sorting level with a hint
    hud().hintSprites = {{1, nullptr}};
    tw.step(2);
    std::string why;
    EXPECT_TRUE(eng::ui::findClickable(tw.world(), "HintButton", &why)) << why;
}

}  // namespace
