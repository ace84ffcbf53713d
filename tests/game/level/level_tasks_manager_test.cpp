// The task sequence: one active task at a time, the 0.5 s ready window, the single ad break past
// half of the tasks, and the 3 s finale with the countdown stopped.
#include "game/level/level_tasks_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/level/ui_manager.h"
#include "game/shell/ad_constants.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/outside_services.h"
#include "support/level_fixture.h"

namespace {

using glowcare::AdConstants;

class LevelTasksManagerTest : public testing_support::LevelFixture {
protected:
    /// Lets the current task's ready window pass, then reports it done.
    void finishTask() {
        // The run is a little longer than the 0.5 s window; a report sent within it would be
        // ignored and the sequence would not move.
        tw.run(0.6f);
        tasks().OnTaskCompleted();
    }
    bool taskActive(int i) { return active(tasks().AllTasks[static_cast<std::size_t>(i)]); }
    bool adBreakShown() { return active(hud().adBreakPanel); }
    // Asking for the ad break shows up as one HasInterstitial call, so counting those since
    // ads->mark() tells whether and how often it was asked for.
    int interstitialChecksSinceMark() {
        auto calls = ads->sinceMark();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "HasInterstitial"));
    }
};

TEST_F(LevelTasksManagerTest, OneTaskLevel) {
    // Six unlocked levels reach the default threshold for the ad break; with five it would not be
    // asked for.
    data().UnlockedLevels = 6;
    play(taskLevel(1));
    EXPECT_TRUE(taskActive(0));
    EXPECT_EQ(tasks().totalTasks, 1);
    finishTask();
    EXPECT_EQ(tasks().currentTaskIndex, 1);
    EXPECT_FALSE(taskActive(0));
    EXPECT_TRUE(adBreakShown()) << "1 > 1 / 2: the ad break is asked for";
    EXPECT_FALSE(hud().isTimerRunning);
    tw.run(0.5f);
    EXPECT_FLOAT_EQ(hud().levelProgression->fillAmount, 1);
    // 0.5 + 2.3 = 2.8 s since the report, just short of the 3 s finale; the next 0.3 s takes it to
    // 3.1 s.
    tw.run(2.3f);
    EXPECT_FALSE(hud().levelCompleted) << "the win comes 3 s after the last report";
    tw.run(0.3f);
    EXPECT_TRUE(hud().levelCompleted);
    EXPECT_TRUE(active(hud().WinPanel));
}

TEST_F(LevelTasksManagerTest, FourTasksAskForTheAdBreakAfterTheThird) {
    data().UnlockedLevels = 6;
    play(taskLevel(4));
    for (int done = 1; done <= 4; ++done) {
        // Restarts the count of ad calls, so each round sees only its own task.
        ads->mark();
        finishTask();
        EXPECT_EQ(tasks().currentTaskIndex, done);
        EXPECT_EQ(taskActive(done - 1), false) << "task " << done;
        if (done < 4) {
            EXPECT_TRUE(taskActive(done)) << "task " << done + 1 << " starts";
        }
        // Two of four is not past half (2 > 2 fails), three is. Four is as well, but the break is
        // asked for once per level.
        EXPECT_EQ(interstitialChecksSinceMark(), done == 3 ? 1 : 0) << "after task " << done;
        tw.run(0.5f);
        EXPECT_FLOAT_EQ(hud().levelProgression->fillAmount, done / 4.0f);
    }
}

TEST_F(LevelTasksManagerTest, TheAdBreakWaitsForItsThresholdAndTheAdFreePeriod) {
    struct Case {
        const char* what;
        int unlocked;
        bool adFree;
        bool asked;
    };
    const Case cases[] = {
        {"below the threshold", 5, false, false}, {"at the threshold", 6, false, true}, {"ad-free", 9, true, false}};
    for (const Case& c : cases) {
        data().UnlockedLevels = c.unlocked;
        // Set on every round, so the case decides the ad-free state and not the round before it.
        ov::MonetizationPreferences::AdsRemovedForSession.Set(c.adFree);
        play(taskLevel(2));
        ads->mark();
        // With two tasks the first report is not past half (1 > 1 fails), so it is the second that
        // may ask.
        finishTask();
        finishTask();
        EXPECT_EQ(interstitialChecksSinceMark(), c.asked ? 1 : 0) << c.what;
    }
}

TEST_F(LevelTasksManagerTest, AReportInsideTheReadyWindowDoesNotAdvance) {
    play(taskLevel(3));
    finishTask();
    EXPECT_EQ(tasks().currentTaskIndex, 1);
    tw.run(0.3f);
    tasks().OnTaskCompleted();  // the second report, 0.3 s after the first
    EXPECT_EQ(tasks().currentTaskIndex, 1);
    EXPECT_TRUE(taskActive(1)) << "the current task stays active";
    EXPECT_FALSE(taskActive(2)) << "and nothing else starts";
    // Waits out the window and is accepted. The index goes to 2 and not 3, so the ignored report
    // was not kept for later.
    finishTask();
    EXPECT_EQ(tasks().currentTaskIndex, 2);
}

TEST_F(LevelTasksManagerTest, TheLastReportStopsTheCountdownSoTheFinaleCannotTimeOut) {
    play(taskLevel(1, 2.0f));
    tw.run(1.2f);
    // Reported at 1.2 s of a 2 s countdown: the 0.8 s left is shorter than the finale, so a
    // running countdown would end the level as timed out before the win.
    tasks().OnTaskCompleted();
    EXPECT_FALSE(hud().isTimerRunning);
    tw.run(3.1f);
    EXPECT_FALSE(active(hud().TimesUp));
    EXPECT_TRUE(active(hud().WinPanel));
}

TEST_F(LevelTasksManagerTest, PausingDuringTheFinaleDoesNotRestartTheCountdown) {
    play(taskLevel(1, 2.0f));
    finishTask();
    // Resuming normally sets the countdown going again; once the last task is reported it must
    // stay stopped, or the 1.4 s left would run out during the finale.
    hud().PauseGame();
    hud().ResumeGame();
    EXPECT_FALSE(hud().isTimerRunning);
    tw.run(3.1f);
    EXPECT_FALSE(active(hud().TimesUp));
    EXPECT_TRUE(active(hud().WinPanel));
}

TEST_F(LevelTasksManagerTest, AReportAfterTheLastTaskIsIgnored) {
    play(taskLevel(1));
    finishTask();
    // Sent with no wait after the last report; it is met by the warning about late reports and the
    // index stays at 1.
    tasks().OnTaskCompleted();
    EXPECT_EQ(tasks().currentTaskIndex, 1);
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "a task reported after the last one; ignored"));
}

TEST_F(LevelTasksManagerTest, AnEmptySlotIsSkippedAndTheSequenceWaits) {
    play(taskLevel(2));
    // Emptied after the level is set up, so the sequence runs into the gap. No task becomes active
    // at index 1, but the next report still moves on to 2 and stops the countdown.
    tasks().AllTasks[1] = nullptr;
    finishTask();
    EXPECT_EQ(tasks().currentTaskIndex, 1);
    finishTask();
    EXPECT_EQ(tasks().currentTaskIndex, 2);
    EXPECT_FALSE(hud().isTimerRunning);
}

struct GaCase {
    const char* what;
    services::TextValues values;
    int threshold;
    std::string priority;
};

class FetchGAValuesTest : public testing_support::SdkFixture, public testing::WithParamInterface<GaCase> {
protected:
    // The ad policy lives in static members shared by every test, so it is reset on the way in and
    // again on the way out.
    FetchGAValuesTest() { AdConstants::ResetToDefaults(); }
    ~FetchGAValuesTest() override { AdConstants::ResetToDefaults(); }
};

TEST_P(FetchGAValuesTest, SetTheAdPolicyOnceGameAnalyticsIsReady) {
    const GaCase& c = GetParam();
    services::ServicesConfig config;
    config.gameAnalyticsReadyAfter = 1.0;
    config.gameAnalyticsValues = c.values;
    installServices(config);
    // 9 and Banner match neither the defaults nor the remote values, so finding them unchanged
    // shows that nothing was applied.
    AdConstants::inGameAdAfterXLevel = 9;  // what an earlier level's fetch left
    AdConstants::AdPriority = "Banner";
    ov::OutsideServices::gameAnalytics().Initialize();
    tw.create("Tasks")->AddComponent<glowcare::LevelTasksManager>();
    // The values become ready 1.0 s after Initialize(): 0.5 s is too early, and the next run
    // brings it to 1.5 s.
    tw.run(0.5f);
    EXPECT_EQ(AdConstants::inGameAdAfterXLevel, 9) << "not ready yet";
    tw.run(1.0f);
    EXPECT_EQ(AdConstants::inGameAdAfterXLevel, c.threshold);
    EXPECT_EQ(AdConstants::AdPriority, c.priority);
}

// Without remote values the defaults 6 and Collapsible replace what was there. A DoubleAd that is
// not a number keeps both old settings, so the valid AdPriority beside it is not applied either.
INSTANTIATE_TEST_SUITE_P(
    Values, FetchGAValuesTest,
    testing::Values(GaCase{"both values", {{"DoubleAd", "3"}, {"AdPriority", "Interstitial"}}, 3, "Interstitial"},
                    GaCase{"defaults", {}, 6, "Collapsible"},
                    GaCase{
                        "not a whole number", {{"DoubleAd", "often"}, {"AdPriority", "Interstitial"}}, 9, "Banner"}));

}  // namespace
