// The outcome of a level: the win sequence and screen, the fail panel, and each exit's booking,
// payment and interstitial.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/level/level_tasks_manager.h"
#include "game/level/ui_manager.h"
#include "game/shell/ad_constants.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/monetization_services.h"
#include "support/level_fixture.h"

namespace {

using glowcare::AdConstants;
using glowcare::GameModes;
using ov::MonetizationPreferences;

// Takes a level to its win screen or fail panel, leaves it through one of the exits and checks the
// saved data, the ad calls and the scene that follows. winLevel() sets the save, plays the level
// through and ends by marking the ad recorder, so interstitials() counts what was asked for after
// the win. Levels are numbered from 0 while UnlockedLevels is a count, so the newest level is the
// count minus one. Coins start at 100 and the reward is 25, which makes 125 the sign of one plain
// payment and 175 that of a tripled one. Ads are settled by hand through earn() and close().
class UIManagerOutcomeTest : public testing_support::LevelFixture {
protected:
    /// Plays a one-task level with a reward of 25 at `level` to its win screen.
    void winLevel(int level, int unlocked, GameModes mode = GameModes::Skincare) {
        AdConstants::showRateUs = false;  // its panel would stop the time at 3 unlocked levels
        // The save is written before play(), so the level starts with these values already in
        // place.
        data().UnlockedLevels = unlocked;
        data().Coins = 100;
        play(taskLevel(1, 90, 25), mode, level);
        tw.run(0.6f);
        // The win is reached through the task's own completion here, unlike in the tests that call
        // OnLevelComplete() directly.
        tasks().OnTaskCompleted();
        tw.run(3.05f);
        runWinSequence();
        ASSERT_TRUE(active(hud().WinScreen));
        // Marked last, so ad calls made during the level or while the win screen opened do not
        // count towards the exit under test.
        ads->mark();
    }
    int interstitials() {
        auto calls = ads->sinceMark();
        // Whole strings are compared, so a call recorded with a placement, such as
        // ShowInterstitial:InLevelAd, is not counted.
        return static_cast<int>(std::count(calls.begin(), calls.end(), "ShowInterstitial:"));
    }
};

TEST_F(UIManagerOutcomeTest, TheWinSequenceShowsBeforeAfterConfettiThenTheWinScreen) {
    // Analytics must run before the level is played, or its start event would be missing from the
    // counts below.
    startAnalytics();
    data().UnlockedLevels = 2;
    play(taskLevel(1, 90, 40));
    hud().OnLevelComplete();
    EXPECT_TRUE(active(hud().WinPanel));
    EXPECT_TRUE(active(hud().beforePanel));
    EXPECT_FALSE(active(hud().afterPanel));
    EXPECT_EQ(hud().levelReward->text, "40");
    EXPECT_EQ(hud().beforeIcon->sprite, hud().CurrentLevel->before);
    EXPECT_EQ(hud().afterIcon->sprite, hud().CurrentLevel->after[0]);
    EXPECT_EQ(hud().levelImage->sprite, hud().CurrentLevel->complete[0]);
    // The stages are checked at about 1 s for the after picture, 2 s for the confetti and 4 s for
    // the win screen.
    tw.run(1.05f);
    EXPECT_TRUE(active(hud().afterPanel));
    EXPECT_FALSE(active(hud().winConfetti[0]->gameObject()));
    tw.run(1.0f);
    for (auto* confetti : hud().winConfetti) EXPECT_TRUE(confetti->isPlaying());
    EXPECT_FALSE(active(hud().WinScreen));
    EXPECT_TRUE(recorded("GameAnalytics", "NewProgressionEvent").size() == 1u) << "only the start so far";
    // Placed just before the last stretch, so the list below holds only the calls made as the win
    // screen opens.
    ads->mark();
    tw.run(2.0f);
    EXPECT_TRUE(active(hud().WinScreen));
    EXPECT_FALSE(active(hud().beforeAfterPanel));
    EXPECT_EQ(ads->sinceMark(), (std::vector<std::string>{"DestroyBanner", "ShowBanner", "ShowMRec"}))
        << "the banner refreshes as the screen opens";
    EXPECT_EQ(recorded("GameAnalytics", "NewProgressionEvent").back()["status"], "Complete");
    EXPECT_EQ(data().UnlockedLevels, 2) << "nothing is booked at the win";

    hud().OnLevelComplete();
    // This is longer than the whole first sequence of about 4.05 s, so a repeated win would have
    // had time to record a second Complete event.
    tw.run(4.1f);
    EXPECT_EQ(recorded("GameAnalytics", "NewProgressionEvent").size(), 2u) << "a second win call does nothing";
}

TEST_F(UIManagerOutcomeTest, TheChosenLookPicksTheWinPictures) {
    // Three after pictures but a single complete picture, so one choice can be valid for the first
    // list and too large for the second.
    tw.writeContent("templates/test/looks.json", R"({"version": 1, "root": {"name": "Looks", "components": [
        {"type": "LevelManager", "after": ["art/ui/coin", "art/ui/lock", "art/ui/clock"], "complete": ["art/ui/star_filled"]}]}})");
    for (int choice : {0, 2, 7}) {
        play("test/looks");
        // Set after the level was loaded and before the win, so the win has to use the index as it
        // stands at that moment.
        AdConstants::completeImgIndex = choice;
        hud().OnLevelComplete();
        const auto& after = hud().CurrentLevel->after;
        // Choice 2 is the last valid entry, and 7 is outside the list and falls back to entry 0.
        EXPECT_EQ(hud().afterIcon->sprite, after[choice == 2 ? 2 : 0]) << choice;
        EXPECT_EQ(hud().levelImage->sprite, hud().CurrentLevel->complete[0]) << "one picture: entry 0";
    }
}

TEST_F(UIManagerOutcomeTest, TheMultipliedRewardIsPaidOnceAndTheExitAddsNothing) {
    winLevel(0, 1);
    // No frame runs from here until the reward is earned, so the moving pointer cannot replace the
    // 3: 25 * 3 = 75 on the label, then 100 + 75 = 175 coins.
    hud().rewardMultiplier->SetMultiplier(3);
    EXPECT_EQ(hud().levelReward->text, "75");
    hud().CollectReward();
    EXPECT_EQ(ads->calls.back(), "ShowRewarded:RewardMultiplier");
    EXPECT_EQ(data().Coins, 100) << "nothing before the reward";
    ads->earn();
    EXPECT_EQ(data().Coins, 175);
    EXPECT_TRUE(hud().rewardCollected);
    EXPECT_FALSE(hud().rewardButton->interactable);
    EXPECT_FALSE(hud().pointerAnimator->enabled()) << "the pointer stops";
    // The exit still books the level, but after a collected reward it must not add the plain 25,
    // which would give 200.
    hud().LoadNextLevel();
    EXPECT_EQ(data().Coins, 175);
    EXPECT_EQ(data().UnlockedLevels, 2);
    EXPECT_EQ(data().SelectedLevel, 1);
}

TEST_F(UIManagerOutcomeTest, EveryExitBooksPaysAndAsksForAnInterstitialByItsRule) {
    struct Case {
        const char* what;
        int level, unlocked;
        std::function<void(glowcare::UIManager&)> leave;
        int coins, unlockedAfter, selectedAfter, interstitials;
        const char* scene;
    };
    // The unlocked counts 1, 2 and 5 are not multiples of three, so the remove-ads offer never
    // holds up these exits. A row with one unlocked level asks for no interstitial, and the replay
    // of level 0 with five unlocked does, so the rule follows the count and not the level played.
    // Winning level 1 of 2 raises the count to 3 and selects level 2; the replay leaves the count
    // at 5; a retry neither pays nor unlocks.
    const Case cases[] = {
        {"next, first level", 0, 1, [](auto& ui) { ui.LoadNextLevel(); }, 125, 2, 1, 0, "Game"},
        {"next, newest level", 1, 2, [](auto& ui) { ui.LoadNextLevel(); }, 125, 3, 2, 1, "Game"},
        {"next, replayed level", 0, 5, [](auto& ui) { ui.LoadNextLevel(); }, 125, 5, 1, 1, "Game"},
        {"menu after the win", 1, 2, [](auto& ui) { ui.LoadMainMenu(true); }, 125, 3, 2, 1, "Main"},
        {"menu, first level", 0, 1, [](auto& ui) { ui.LoadMainMenu(true); }, 125, 2, 1, 0, "Main"},
        {"retry", 1, 2, [](auto& ui) { ui.RetryLevel(); }, 100, 2, 1, 1, "Game"},
        {"retry, first level", 0, 1, [](auto& ui) { ui.RetryLevel(); }, 100, 1, 0, 0, "Game"},
    };
    for (const Case& c : cases) {
        winLevel(c.level, c.unlocked);
        c.leave(hud());
        EXPECT_EQ(data().Coins, c.coins) << c.what;
        EXPECT_EQ(data().UnlockedLevels, c.unlockedAfter) << c.what;
        EXPECT_EQ(data().SelectedLevel, c.selectedAfter) << c.what;
        EXPECT_EQ(interstitials(), c.interstitials) << c.what;
        EXPECT_FALSE(hud().levelCompleted) << c.what;
        // Checked last because the lines above read the HUD of the level being left, and this call
        // carries on into the next scene.
        EXPECT_EQ(sceneAfterLoading(), c.scene) << c.what;
    }
}

TEST_F(UIManagerOutcomeTest, AnAdUnlockedOrSortingLevelUnlocksNothing) {
    struct Case {
        const char* what;
        GameModes mode;
        bool rewardedLevel, byMenu;
        int selectedAfter;
        const char* scene;
    };
    // The next-level exit sends the player back to the newest level; the menu exit leaves the
    // selection and the ad-unlocked flag to the menu, which clears the flag when it starts.
    const Case cases[] = {
        {"ad-unlocked level, next", GameModes::Skincare, true, false, 3, "Game"},
        {"Sorting level, next", GameModes::Sorting, false, false, 3, "Main"},
        {"ad-unlocked level, menu", GameModes::Skincare, true, true, 6, "Main"},
        {"Sorting level, menu", GameModes::Sorting, false, true, 6, "Main"},
    };
    for (const Case& c : cases) {
        // Set before the level is played, so it counts as ad-unlocked from the start.
        AdConstants::rewardedLevel = c.rewardedLevel;
        // Level 6 lies beyond the four unlocked ones, where a normal booking has no place. The
        // next-level exit therefore selects 4 - 1 = 3, the newest unlocked level.
        winLevel(6, 4, c.mode);
        if (c.byMenu)
            hud().LoadMainMenu(true);
        else
            hud().LoadNextLevel();
        EXPECT_EQ(data().UnlockedLevels, 4) << c.what;
        EXPECT_EQ(data().SelectedLevel, c.selectedAfter) << c.what;
        // The flag can remain only where it was set and the menu exit was used; the next-level
        // exit has to clear it.
        EXPECT_EQ(AdConstants::rewardedLevel, c.rewardedLevel && c.byMenu) << c.what;
        // Unlocking nothing does not cancel the payment: 100 + 25.
        EXPECT_EQ(data().Coins, 125) << c.what;
        EXPECT_EQ(interstitials(), 1) << c.what;
        EXPECT_EQ(sceneAfterLoading(), c.scene) << c.what;
    }
}

TEST_F(UIManagerOutcomeTest, LeavingAnUnfinishedLevelBooksAndPaysNothing) {
    struct Case {
        const char* what;
        int unlocked;
        bool byMenu;
        int interstitials;
        const char* scene;
    };
    // The pause and fail panels' exits: the menu (LoadMainMenu(false)) and retry.
    const Case cases[] = {
        {"menu, first level", 1, true, 0, "Main"},
        {"menu", 2, true, 1, "Main"},
        {"retry, first level", 1, false, 0, "Game"},
        {"retry", 2, false, 1, "Game"},
    };
    for (const Case& c : cases) {
        data().UnlockedLevels = c.unlocked;
        data().Coins = 100;
        // The newest unlocked level is played, the one whose completion would raise the count, so
        // a wrong booking could not go unnoticed.
        play(taskLevel(1), GameModes::Skincare, c.unlocked - 1);
        hud().OnLevelFail();
        ads->mark();
        if (c.byMenu)
            hud().LoadMainMenu(false);
        else
            hud().RetryLevel();
        EXPECT_EQ(data().Coins, 100) << c.what;
        EXPECT_EQ(data().UnlockedLevels, c.unlocked) << c.what;
        EXPECT_EQ(data().SelectedLevel, c.unlocked - 1) << c.what;
        EXPECT_EQ(interstitials(), c.interstitials) << c.what;
        EXPECT_FALSE(hud().levelCompleted) << c.what;
        // The menu exit also has to stop the countdown and empty its label; a retry is not held to
        // this.
        if (c.byMenu) {
            EXPECT_FALSE(hud().isTimerRunning) << c.what;
            EXPECT_EQ(hud().timerText->text, "") << c.what;
        }
        EXPECT_EQ(sceneAfterLoading(), c.scene) << c.what;
    }
}

TEST_F(UIManagerOutcomeTest, TheOfferInterruptsTheNextLevelAndClosingItContinues) {
    winLevel(1, 2);
    // The offer is decided on the count before the booking: 2 gives no offer even though the exit
    // raises it to 3.
    hud().LoadNextLevel();
    EXPECT_EQ(data().UnlockedLevels, 3) << "2 % 3: no offer, the booking raises the count";
    EXPECT_FALSE(active(hud().removeAds));

    winLevel(2, 3);
    hud().LoadNextLevel();
    EXPECT_TRUE(active(hud().removeAds)) << "3 % 3 = 0";
    EXPECT_FALSE(active(hud().WinPanel));
    EXPECT_TRUE(hud().forceShow);
    EXPECT_EQ(data().UnlockedLevels, 3) << "not booked yet";
    EXPECT_EQ(data().Coins, 100);
    // Closing the offer resumes the held exit, which books, pays and asks for the interstitial as
    // if it had not been interrupted.
    hud().OpenRemoveAds(false);
    EXPECT_FALSE(active(hud().removeAds));
    EXPECT_EQ(data().UnlockedLevels, 4);
    EXPECT_EQ(data().Coins, 125);
    // Counted from the mark of the second winLevel(), so the interstitial of the first exit is not
    // included.
    EXPECT_EQ(interstitials(), 1);
    hud().OpenRemoveAds(false);  // a second close while the next level loads
    EXPECT_EQ(data().UnlockedLevels, 4) << "the level is booked once";
    EXPECT_EQ(interstitials(), 1);
    EXPECT_EQ(sceneAfterLoading(), "Game");
}

TEST_F(UIManagerOutcomeTest, ThreeEarnedRewardsGrantTheAdFreePeriodAndContinue) {
    AdConstants::adCount = 1;  // one watched in the menu already
    winLevel(2, 3);
    hud().LoadNextLevel();
    ASSERT_TRUE(active(hud().removeAds));
    hud().RemoveAdsForSession();
    // The count goes 1, still 1 after this early close, then 2 and 3; the third earned ad is the
    // one that grants the period.
    ads->close();
    EXPECT_EQ(AdConstants::adCount, 1) << "an ad closed early does not count";
    hud().RemoveAdsForSession();
    ads->earn();
    EXPECT_EQ(hud().adCount->text, "2/3");
    EXPECT_TRUE(active(hud().removeAds));
    hud().RemoveAdsForSession();
    ads->earn();
    EXPECT_TRUE(MonetizationPreferences::AdsRemovedForSession.Get());
    EXPECT_FALSE(active(hud().removeAds));
    EXPECT_FALSE(active(hud().bannerFooter));
    EXPECT_EQ(data().UnlockedLevels, 4) << "the interrupted exit went on";
    EXPECT_EQ(sceneAfterLoading(), "Game");

    // Later levels: no banner while playing, no ad break, no offer. The end screens' banner refresh
    // and the exits still ask; the SDK refuses while ads are removed.
    ads->mark();
    // 6 % 3 = 0 would normally bring up the offer on the way out, so its absence below comes from
    // the ad-free period.
    data().UnlockedLevels = 6;
    play(taskLevel(1));
    EXPECT_FALSE(active(hud().bannerFooter));
    tw.run(0.6f);
    tasks().OnTaskCompleted();
    tw.run(3.05f);
    // Covers the stretch from loading the level to the end of its play, before the win sequence
    // with its own banner refresh.
    auto playing = ads->sinceMark();
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "HideBanner"), 1);
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "ShowBanner"), 0);
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "HasInterstitial"), 0);
    runWinSequence();
    // A fresh mark separates the exit's request from the calls of the win sequence.
    ads->mark();
    hud().LoadNextLevel();
    EXPECT_FALSE(active(hud().removeAds));
    auto leaving = ads->sinceMark();
    EXPECT_EQ(std::count(leaving.begin(), leaving.end(), "ShowInterstitial:"), 1);
}

TEST_F(UIManagerOutcomeTest, FailingShowsTheFailPanelAndBooksNothing) {
    play(taskLevel(1));
    // Comparing the whole save as text catches a change in any saved field, not just in coins or
    // levels.
    const std::string before = data().toJson();
    ads->mark();
    hud().OnLevelFail();
    EXPECT_TRUE(active(hud().Fail));
    EXPECT_EQ(data().toJson(), before);
    EXPECT_EQ(ads->sinceMark(), (std::vector<std::string>{"DestroyBanner", "ShowBanner"}))
        << "the banner refreshes as the panel opens";
}

TEST_F(UIManagerOutcomeTest, ThePerLevelOfferCompletesTheLevelForAnEarnedAd) {
    play(taskLevel(1));
    hud().removeAdsForLevel->SetActive(true);
    hud().RemoveAdsForLevel();
    EXPECT_EQ(ads->calls.back(), "ShowRewarded:");
    // Asking for the ad must not finish the level; that happens once the reward is earned.
    EXPECT_FALSE(hud().levelCompleted);
    ads->earn();
    EXPECT_FALSE(active(hud().removeAdsForLevel));
    EXPECT_TRUE(hud().levelCompleted);
    EXPECT_TRUE(active(hud().WinPanel));
}

TEST_F(UIManagerOutcomeTest, BannerRefreshesOnTheEndScreens) {
    play(taskLevel(1));
    ads->mark();
    hud().ShowBanner();
    hud().ShowCollapsible();
    // Both calls reload the banner the same way, destroying it before showing it again.
    EXPECT_EQ(ads->sinceMark(),
              (std::vector<std::string>{"DestroyBanner", "ShowBanner", "DestroyBanner", "ShowBanner"}));
    // The level is not restarted, so the new remote value has to take effect in the running one.
    ov::MonetizationServices::Remote::AddOrUpdateValue("ShowCollapsibleOnGameEnd", false);
    ads->mark();
    hud().ShowCollapsible();
    EXPECT_TRUE(ads->sinceMark().empty());
    EXPECT_FALSE(AdConstants::showCollapsibleOnGameEnd);
}

// A crash or a kill right after an outcome or a reward keeps it: each is handed to the store's
// background writer at once, not left for the next pause or quit.
TEST_F(UIManagerOutcomeTest, EveryOutcomeAndRewardIsFlushedAtOnce) {
    struct Case {
        const char* what;
        std::function<void(glowcare::UIManager&)> act;
    };
    const Case cases[] = {
        {"next level", [](auto& ui) { ui.LoadNextLevel(); }},
        {"menu after the win", [](auto& ui) { ui.LoadMainMenu(true); }},
        {"multiplied reward",
         [this](auto& ui) {
             ui.CollectReward();
             ads->earn();
         }},
    };
    for (const Case& c : cases) {
        winLevel(1, 2);
        tw.prefs().SetString("GameData_PrefsKey", "");  // whatever the outcome writes is a change
        c.act(hud());
        EXPECT_NE(tw.prefs().GetString("GameData_PrefsKey"), "") << c.what;
        // No frame has run since the outcome, so nothing but the outcome itself can have flushed
        // the store.
        EXPECT_FALSE(tw.prefs().unflushed()) << c.what;
    }
    // A skip starts from a running level and not from a won one, so it stands outside the table.
    play(taskLevel(1));
    tw.prefs().SetString("GameData_PrefsKey", "");
    hud().SkipLevel();
    ads->earn();
    EXPECT_FALSE(tw.prefs().unflushed()) << "a skipped level";
}

}  // namespace
