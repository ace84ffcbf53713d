// Every level moment reaches GameAnalytics, the SDK's fan-out and Firebase with its exact names.
#include "game/level/level_analytics.h"

#include <gtest/gtest.h>

#include "game/level/ui_manager.h"
#include "support/level_fixture.h"

namespace {

using glowcare::GameModes;
using glowcare::LevelAnalytics;

class LevelAnalyticsTest : public testing_support::LevelFixture {
protected:
    void SetUp() override { startAnalytics(); }
    // The newest recorded call as text, or an empty string if there was none, so a missing event
    // shows up as a failed comparison instead of reading the back of an empty list.
    std::string last(const std::string& service, const std::string& call) {
        auto lines = recorded(service, call);
        return lines.empty() ? "" : lines.back().dump();
    }
};

TEST_F(LevelAnalyticsTest, EachMomentGoesEverywhereWithItsNames) {
    // gameAnalyticsCall says which kind of recorded call to look in, because the kind depends on
    // both the moment and the mode.
    struct Case {
        const char* what;
        GameModes mode;
        void (*send)();
        const char* gameAnalyticsCall;
        const char* gameAnalytics;
        const char* status;
    };
    // Start, complete and fail are progression events in Skincare and design events in Sorting.
    // Retry and skip are design events even in Skincare, and the retry text says Sorting in both
    // modes. These strings are what reports are keyed on, so they are compared exactly.
    const Case cases[] = {
        {"Skincare start", GameModes::Skincare, LevelAnalytics::LevelStart, "NewProgressionEvent",
         R"({"status":"Start","progression01":"Level_4"})", "Start"},
        {"Sorting start", GameModes::Sorting, LevelAnalytics::LevelStart, "NewDesignEvent",
         R"({"eventId":"Sorting Start Level_4"})", "Start"},
        {"Skincare complete", GameModes::Skincare, LevelAnalytics::LevelComplete, "NewProgressionEvent",
         R"({"status":"Complete","progression01":"Level_4"})", "Complete"},
        {"Sorting complete", GameModes::Sorting, LevelAnalytics::LevelComplete, "NewDesignEvent",
         R"({"eventId":"Sorting Complete Level_4"})", "Complete"},
        {"Skincare fail", GameModes::Skincare, LevelAnalytics::LevelFail, "NewProgressionEvent",
         R"({"status":"Fail","progression01":"Level_4"})", "Fail"},
        {"Sorting fail", GameModes::Sorting, LevelAnalytics::LevelFail, "NewDesignEvent",
         R"({"eventId":"Sorting Fail Level_4"})", "Fail"},
        {"Skincare retry names Sorting", GameModes::Skincare, LevelAnalytics::LevelRetry, "NewDesignEvent",
         R"({"eventId":"Sorting Retry Level_4"})", "Retry"},
        {"Sorting retry", GameModes::Sorting, LevelAnalytics::LevelRetry, "NewDesignEvent",
         R"({"eventId":"Sorting Retry Level_4"})", "Retry"},
        {"skip", GameModes::Skincare, LevelAnalytics::LevelSkip, "NewDesignEvent", R"({"eventId":"Skip Level_4"})",
         "Skip"},
    };
    // The zero-based index goes out unchanged: 4 is sent as Level_4, not Level_5.
    data().SelectedLevel = 4;
    for (const Case& c : cases) {
        data().SelectedMode = c.mode;
        c.send();
        EXPECT_EQ(last("GameAnalytics", c.gameAnalyticsCall), c.gameAnalytics) << c.what;
        // The same mode is sent in two forms: AppMetrica gets the number, the Firebase copy of the
        // Progression event gets the name.
        const std::string mode = c.mode == GameModes::Sorting ? "1" : "0";
        const std::string modeName = c.mode == GameModes::Sorting ? "Sorting" : "Skincare";
        auto appMetrica = recorded("AppMetrica", "ReportEvent").back();
        EXPECT_EQ(appMetrica["name"], "Progression") << c.what;
        EXPECT_EQ(appMetrica["parameters"].dump(),
                  R"({"Mode":)" + mode + R"(,"Level_":4,"Status":")" + c.status + R"("})")
            << c.what;
        auto firebase = recorded("FirebaseAnalytics", "LogEvent");
        // Stops the test before the index below, since size() - 2 on fewer than two entries would
        // wrap to a huge unsigned number.
        ASSERT_GE(firebase.size(), 2u);
        // Each moment ends with two Firebase events in a fixed order, first the fanned-out
        // Progression and then the direct one, so the fan-out is next to last.
        const auto& fanOut = firebase[firebase.size() - 2];
        EXPECT_EQ(fanOut["name"], "Progression") << c.what;
        EXPECT_EQ(fanOut["parameters"].dump(), R"([{"name":"Mode","type":"string","value":")" + modeName +
                                                   R"("},{"name":"Level_","type":"long","value":4},)"
                                                   R"({"name":"Status","type":"string","value":")" +
                                                   c.status + R"("}])")
            << c.what;
        // The direct event is named after the status itself and carries the level but no mode.
        EXPECT_EQ(firebase.back().dump(), std::string(R"({"name":")") + c.status +
                                              R"(","parameters":[{"name":"Level","type":"long","value":4}]})")
            << c.what;
    }
}

TEST_F(LevelAnalyticsTest, ARatingGoesToGameAnalyticsAndFirebaseOnly) {
    // Counted beforehand, so the check at the end concerns only what the rating adds.
    const std::size_t appMetricaBefore = recorded("AppMetrica", "ReportEvent").size();
    LevelAnalytics::RatingSent(4);
    // GameAnalytics gets the rating inside the event text, Firebase as a numeric parameter.
    EXPECT_EQ(last("GameAnalytics", "NewDesignEvent"), R"({"eventId":"App_Store_Rating: Rating: 4"})");
    EXPECT_EQ(last("FirebaseAnalytics", "LogEvent"),
              R"({"name":"App_Store_Rating","parameters":[{"name":"Rating","type":"long","value":4}]})");
    EXPECT_EQ(recorded("AppMetrica", "ReportEvent").size(), appMetricaBefore);
}

TEST_F(LevelAnalyticsTest, TheHudSendsEachAtItsMoment) {
    data().UnlockedLevels = 3;
    // Reads the recording again at each call, so it gives the count at that moment.
    const auto progressions = [&] { return recorded("GameAnalytics", "NewProgressionEvent").size(); };
    play(taskLevel(1), GameModes::Skincare, 1);
    // Exactly one, so a start sent both by the level setup and by the HUD would fail here.
    EXPECT_EQ(progressions(), 1u) << "start when the HUD starts";
    EXPECT_EQ(last("GameAnalytics", "NewProgressionEvent"), R"({"status":"Start","progression01":"Level_1"})");
    hud().OnLevelFail();
    EXPECT_EQ(last("GameAnalytics", "NewProgressionEvent"), R"({"status":"Fail","progression01":"Level_1"})");
    hud().RetryLevel();
    // The level is a Skincare one, yet the retry arrives as a design event with the Sorting text,
    // as in the table above.
    EXPECT_EQ(last("GameAnalytics", "NewDesignEvent"), R"({"eventId":"Sorting Retry Level_1"})");
}

}  // namespace
