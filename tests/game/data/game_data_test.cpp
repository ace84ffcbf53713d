/*
 * Checks how the stored player record is created, read, repaired and advanced. Some tests go
 * through the shared GameData::Instance() and the prefs text under GameData_PrefsKey; others work
 * on a local GameData or call fromJson and toJson directly. The shared instance is the state that
 * ties them together: once it is dropped, the next Instance() call reads the prefs again, so a
 * test has to put its stored text in place before that call.
 */
#include "game/data/game_data.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/log.h"
#include "engine/data/prefs.h"
#include "support/test_world.h"

using glowcare::GameData;
using testing_support::TestWorld;

namespace {

class GameDataTest : public ::testing::Test {
protected:
    // Dropped before and after each test, because the instance is shared by the whole process and
    // would otherwise carry one test's coins and levels into the next.
    void SetUp() override { GameData::SetInstance(nullptr); }
    void TearDown() override { GameData::SetInstance(nullptr); }
    TestWorld tw{false};
};

// Builds the saved text of a new player, with only level 0 of the 35 unlocked. It is compared
// character by character, so member order, the lack of spaces and the comma before every entry but
// the first all matter.
std::string firstRunText() {
    std::string levels;
    for (int i = 0; i < 35; ++i)
        levels +=
            std::string(i ? "," : "") + "{\"IsUnlocked\":" + (i == 0 ? "true" : "false") + ",\"IsCompleted\":false}";
    return "{\"Coins\":25,\"SelectedMode\":0,\"ActiveLevel\":1,\"SelectedLevel\":0,\"UnlockedLevels\":1,\"Levels\":[" +
           levels + "],\"LevelIndex\":0,\"LevelToDisplay\":1,\"GameMaxLevels\":35}";
}

TEST_F(GameDataTest, FirstAccessWritesTheDefaultRecordExactly) {
    // With a record already stored, Instance() would load that one and the defaults would not be
    // tested.
    EXPECT_FALSE(tw.prefs().HasKey("GameData_PrefsKey"));
    GameData& d = GameData::Instance();
    EXPECT_EQ(d.Coins, 25);
    EXPECT_EQ(d.SelectedMode, glowcare::GameModes::Skincare);
    // Reading the instance is enough to save the default record; no save is called here.
    EXPECT_EQ(tw.prefs().GetString("GameData_PrefsKey"), firstRunText());
}

// Completing a level moves SelectedLevel on by one, and raises UnlockedLevels only when the
// completed level was the newest one: 4 + 1 = 5 raises 5 to 6, while 2 + 1 = 3 leaves 5 alone.
TEST_F(GameDataTest, ProgressRule) {
    struct Case {
        int selected, unlocked, wantSelected, wantUnlocked, wantLevelIndex;
    };
    const Case cases[] = {
        {2, 5, 3, 5, 4},  // replaying an older level unlocks nothing
        {4, 5, 5, 6, 5},  // the newest unlocked level unlocks one more
        {0, 1, 1, 2, 1},
        {34, 35, 0, 36, 34},  // after the last level: wrap, then the next read clamps
    };
    for (auto& c : cases) {
        GameData d;
        d.SelectedLevel = c.selected;
        d.UnlockedLevels = c.unlocked;
        int activeBefore = d.ActiveLevelValue();
        d.ActiveLevelCompleted();
        EXPECT_EQ(d.SelectedLevel, c.wantSelected);
        EXPECT_EQ(d.UnlockedLevels, c.wantUnlocked);
        // The active level advances only together with the unlock, so a replay leaves it where it
        // was.
        EXPECT_EQ(d.ActiveLevelValue(), activeBefore + (c.wantUnlocked > c.unlocked ? 1 : 0));
        // LevelIndex() is UnlockedLevels - 1 held to the last index, 34. It must be called after
        // the check for 36 above and before the check for 35 below, since this read is what brings
        // the stored counter back down.
        EXPECT_EQ(d.LevelIndex(), c.wantLevelIndex);
        EXPECT_LE(d.UnlockedLevels, 35);
    }
}

TEST_F(GameDataTest, ResetKeepsCoinsAndSaves) {
    GameData& d = GameData::Instance();
    d.Coins = 400;
    d.UnlockedLevels = 9;
    d.ResetData();
    EXPECT_EQ(d.UnlockedLevels, 1);
    EXPECT_EQ(d.Coins, 400);
    // Finding 400 in the stored text shows that the reset wrote the record as well as changing it
    // in memory.
    EXPECT_NE(tw.prefs().GetString("GameData_PrefsKey").find("\"Coins\":400"), std::string::npos);
}

TEST_F(GameDataTest, LoadsAnOlderTextAndKeepsThirtyFiveLevels) {
    // The text has no Levels, and its MaxLevels of 20 has no effect on the count of 35.
    tw.prefs().SetString(
        "GameData_PrefsKey",
        R"({"Coins":70,"SelectedMode":1,"MaxLevels":20,"ActiveLevel":3,"SelectedLevel":2,"UnlockedLevels":3})");
    GameData& d = GameData::Instance();
    EXPECT_EQ(d.Coins, 70);
    EXPECT_EQ(d.SelectedMode, glowcare::GameModes::Sorting);
    EXPECT_EQ(d.GameMaxLevels(), 35);
    EXPECT_EQ(d.Levels.size(), 35u) << "members the text lacks keep their defaults";
    EXPECT_EQ(d.LevelIndex(), 2);
}

// Three ways to be unreadable: broken JSON, a required member missing, and a member of the wrong
// type.
TEST_F(GameDataTest, AnUnreadableRecordIsKeptAsideBeforeTheDefaultIsSaved) {
    for (std::string text : {std::string("{broken"), std::string(R"({"Coins":5,"SelectedLevel":0,"UnlockedLevels":1})"),
                             std::string(R"({"ActiveLevel":"one","SelectedLevel":0,"UnlockedLevels":1})")}) {
        GameData::SetInstance(nullptr);
        // Removed on each round, so a copy left by the previous text cannot satisfy the check
        // below.
        tw.prefs().DeleteKey("GameData_PrefsKey_Unreadable");
        tw.prefs().SetString("GameData_PrefsKey", text);
        eng::LogCapture log;
        // This call does the loading, so it comes before the prefs checks. The second text holds 5
        // coins, yet the result is 25: nothing is salvaged from an unreadable record.
        EXPECT_EQ(GameData::Instance().Coins, 25) << text;
        EXPECT_EQ(tw.prefs().GetString("GameData_PrefsKey_Unreadable"), text);
        EXPECT_EQ(tw.prefs().GetString("GameData_PrefsKey"), firstRunText());
        EXPECT_TRUE(log.contains(eng::LogLevel::Error, "stored GameData is unreadable"));
    }
}

// Whatever the record holds comes back from its text: every stored member goes through the table.
TEST_F(GameDataTest, ARecordComesBackFromItsText) {
    GameData d;
    // The values set here differ from the defaults, so a member left out of the writing or reading
    // would come back as its default and fail.
    d.Coins = 1234;
    d.SelectedMode = glowcare::GameModes::Sorting;
    d.SelectedLevel = 6;
    d.UnlockedLevels = 8;
    d.Levels[3].IsCompleted = true;
    d.Levels[7].Unlocked(true);
    // A length other than 35 shows that a stored list keeps its own size and is not padded on
    // reading.
    d.Levels.resize(12);
    const std::string text = d.toJson();
    std::string why;
    auto back = GameData::fromJson(text, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->Coins, 1234);
    EXPECT_EQ(back->SelectedMode, glowcare::GameModes::Sorting);
    EXPECT_EQ(back->SelectedLevel, 6);
    EXPECT_EQ(back->UnlockedLevels, 8);
    ASSERT_EQ(back->Levels.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(back->Levels[i].IsUnlocked, d.Levels[i].IsUnlocked) << i;
        EXPECT_EQ(back->Levels[i].IsCompleted, d.Levels[i].IsCompleted) << i;
    }
    EXPECT_EQ(back->toJson(), text) << "a record read back writes the same text";
}

// Members another version stores (here and in a level entry) are passed over; what is known is read.
TEST_F(GameDataTest, MembersOfOtherVersionsArePassedOver) {
    std::string why;
    // SelectedMode is absent too and the read still succeeds; only some members are required,
    // ActiveLevel among them.
    auto d = GameData::fromJson(
        R"({"Coins":9,"ActiveLevel":2,"SelectedLevel":1,"UnlockedLevels":2,"Gems":4,
            "Levels":[{"IsUnlocked":true,"IsCompleted":true,"Stars":3},{"IsUnlocked":true}],"LevelIndex":1})",
        &why);
    ASSERT_TRUE(d) << why;
    EXPECT_EQ(d->Coins, 9);
    ASSERT_EQ(d->Levels.size(), 2u);
    EXPECT_TRUE(d->Levels[0].IsCompleted);
    EXPECT_TRUE(d->Levels[1].IsUnlocked);
    EXPECT_FALSE(d->Levels[1].IsCompleted);
}

// On failure fromJson returns nothing and fills the message with the member at fault and the prefs
// key. A member of a list entry is named by its path, as in Levels.IsUnlocked, and a 1 does not
// pass for true.
TEST_F(GameDataTest, AnUnreadableRecordNamesTheMember) {
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {R"({"Coins":5,"SelectedLevel":0,"UnlockedLevels":1})", "required field 'ActiveLevel' is missing"},
        {R"({"ActiveLevel":"one","SelectedLevel":0,"UnlockedLevels":1})",
         "field 'ActiveLevel': expected a whole number"},
        {R"({"ActiveLevel":1,"SelectedLevel":0,"UnlockedLevels":1,"Levels":{}})", "field 'Levels': expected a list"},
        {R"({"ActiveLevel":1,"SelectedLevel":0,"UnlockedLevels":1,"Levels":[{"IsUnlocked":1}]})",
         "field 'Levels.IsUnlocked': expected true or false"},
    };
    for (auto& c : cases) {
        std::string why;
        EXPECT_FALSE(GameData::fromJson(c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_NE(why.find("GameData_PrefsKey"), std::string::npos) << why;
    }
}

// Counters at the int limits stop there: signed overflow is undefined, and a balance one payment
// past the top used to come back hugely negative.
TEST_F(GameDataTest, CountersStopAtTheirLimits) {
    GameData d;
    d.Coins = INT_MAX - 50;
    d.AddCoins(100);
    EXPECT_EQ(d.Coins, INT_MAX);
    // The cast comes first so the product is computed in 64 bits. Cut down to 32 bits, the amount
    // would become -1000 and lower the balance.
    d.AddCoins(std::int64_t{INT_MAX} * 1000);
    EXPECT_EQ(d.Coins, INT_MAX);
    d.Coins = 30;
    d.AddCoins(-100);
    EXPECT_EQ(d.Coins, 0) << "the balance never goes below zero";

    d.SelectedLevel = 34;
    d.UnlockedLevels = INT_MAX;
    d.ActiveLevelCompleted();
    EXPECT_EQ(d.UnlockedLevels, INT_MAX);
    // INT_MAX + 1 does not fit an int, so the step to the next level has to wrap to 0 without
    // computing it.
    d.SelectedLevel = INT_MAX;
    d.ActiveLevelCompleted();
    EXPECT_EQ(d.SelectedLevel, 0);
    EXPECT_EQ(d.UnlockedLevels, INT_MAX);
}

// A stored record with members out of range is repaired member by member, with a log line each;
// what is in range is kept as stored.
TEST_F(GameDataTest, OutOfRangeMembersAreRepairedOnLoadAndTheRestKept) {
    struct Case {
        const char* members;  // replaces the named members of a good record
        int coins, mode, active, selected, unlocked;
        const char* logged;
    };
    // An out-of-range number goes to the nearest bound, and an unknown mode goes to 0.
    // UnlockedLevels may reach 36, one above the level count, because completing the last level
    // leaves it there. Numbers too large for an int are limited in the same way but logged in
    // other words.
    const Case cases[] = {
        {R"("Coins":-5)", 0, 1, 3, 2, 3, "Coins -5 is outside 0..2147483647; set to 0"},
        {R"("Coins":2147483648)", 2147483647, 1, 3, 2, 3, "Coins 2147483648 is beyond the int range"},
        {R"("Coins":18446744073709551615)", 2147483647, 1, 3, 2, 3, "Coins 18446744073709551615 is beyond"},
        {R"("UnlockedLevels":0)", 70, 1, 3, 2, 1, "UnlockedLevels 0 is outside 1..36; set to 1"},
        {R"("UnlockedLevels":-1)", 70, 1, 3, 2, 1, "UnlockedLevels -1 is outside 1..36"},
        {R"("UnlockedLevels":2147483647)", 70, 1, 3, 2, 36, "UnlockedLevels 2147483647 is outside 1..36"},
        {R"("SelectedLevel":-3)", 70, 1, 3, 0, 3, "SelectedLevel -3 is outside 0..34"},
        {R"("SelectedLevel":2147483647)", 70, 1, 3, 34, 3, "SelectedLevel 2147483647 is outside 0..34"},
        {R"("ActiveLevel":0)", 70, 1, 1, 2, 3, "ActiveLevel 0 is outside 1..36"},
        {R"("ActiveLevel":-9223372036854775808)", 70, 1, 1, 2, 3, "ActiveLevel -9223372036854775808 is beyond"},
        {R"("SelectedMode":7)", 70, 0, 3, 2, 3, "SelectedMode 7 is no game mode; set to 0"},
    };
    for (const Case& c : cases) {
        eng::Json j = eng::Json::parse(
            R"({"Coins":70,"SelectedMode":1,"ActiveLevel":3,"SelectedLevel":2,"UnlockedLevels":3,
                "Levels":[{"IsUnlocked":true,"IsCompleted":true}]})");
        // Overwrites just the member under test; the rest of the good record stays and must come
        // through unchanged.
        j.update(eng::Json::parse(std::string("{") + c.members + "}"));
        // A new capture for each case, so a warning from an earlier case cannot count for this
        // one.
        eng::LogCapture log;
        std::string why;
        auto d = GameData::fromJson(j.dump(), &why);
        ASSERT_TRUE(d) << c.members << ": " << why;
        EXPECT_EQ(d->Coins, c.coins) << c.members;
        EXPECT_EQ(static_cast<int>(d->SelectedMode), c.mode) << c.members;
        EXPECT_EQ(d->ActiveLevelValue(), c.active) << c.members;
        EXPECT_EQ(d->SelectedLevel, c.selected) << c.members;
        EXPECT_EQ(d->UnlockedLevels, c.unlocked) << c.members;
        ASSERT_EQ(d->Levels.size(), 1u) << c.members;
        EXPECT_TRUE(d->Levels[0].IsCompleted) << c.members;
        EXPECT_TRUE(log.contains(eng::LogLevel::Warning, std::string("stored GameData: ") + c.logged)) << c.members;
    }
}

}  // namespace
