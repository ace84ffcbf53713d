// Level setup: which template is built, its zoom and its countdown.
#include "game/level/gameplay_manager.h"

#include <gtest/gtest.h>

#include "engine/data/scene_manager.h"
#include "engine/render/camera.h"
#include "game/level/ui_manager.h"
#include "support/level_fixture.h"

namespace {

using glowcare::GameModes;

class GameplayManagerTest : public testing_support::LevelFixture {};

// The longer countdown of 150 needs all three at once: Skincare mode, one unlocked level and level
// 0. Each other row breaks at least one of them and gets the template's own 90.
TEST_F(GameplayManagerTest, FirstLevelGraceOnlyForANewSkincarePlayer) {
    struct Case {
        const char* what;
        GameModes mode;
        int unlocked, level;
        float countdown;
    };
    const Case cases[] = {
        {"new player", GameModes::Skincare, 1, 0, 150},
        {"first level completed", GameModes::Skincare, 2, 1, 90},
        {"replay of level 0", GameModes::Skincare, 4, 0, 90},
        {"Sorting, new player", GameModes::Sorting, 1, 0, 90},
    };
    for (const Case& c : cases) {
        // Set before play(), since the countdown is chosen while the level is being set up.
        data().UnlockedLevels = c.unlocked;
        play(taskLevel(1, 90), c.mode, c.level);
        EXPECT_FLOAT_EQ(gameplay().levelTimer, c.countdown) << c.what;
        EXPECT_NEAR(hud().countdownTime, c.countdown, 0.05f) << c.what;
    }
}

TEST_F(GameplayManagerTest, BuildsTheChosenTemplateWithItsZoom) {
    tw.writeContent("templates/test/zoomed.json", R"({"version": 1, "root": {"name": "Zoomed", "components": [
        {"type": "LevelManager", "camSize": 6.5, "levelTime": 45, "reward": 30}]}})");
    // More than one unlocked level keeps the new player's longer countdown out, so the timer is
    // the template's 45.
    data().UnlockedLevels = 5;
    play("test/zoomed", GameModes::Skincare, 3);
    ASSERT_NE(gameplay().GetLevelManager(), nullptr);
    EXPECT_EQ(gameplay().GetLevelManager()->gameObject()->name(), "Zoomed");
    EXPECT_EQ(gameplay().GetLevelManager()->transform()->parent(), gameplay().lvlParent);
    EXPECT_FLOAT_EQ(eng::Camera::main()->orthographicSize, 6.5f);
    EXPECT_FLOAT_EQ(gameplay().SetTimer(), 45);
}

TEST_F(GameplayManagerTest, AStaleIndexIsClampedIntoTheModesList) {
    // A Skincare index left in place when the mode became Sorting: the list has one level.
    play(taskLevel(1, 70), GameModes::Sorting, 0);
    // The list is shortened and the index made stale after play(), then setup is run again
    // directly: 20 against a list of one is clamped to 0.
    gameplay().SortingLevels.resize(1);
    data().SelectedLevel = 20;
    gameplay().InitializeLevel();
    EXPECT_TRUE(
        log.contains(eng::LogLevel::Warning, "level index 20 is outside the Sorting list of 1; playing level 0"));
    // The clamped index is written back to the player's record, not just used for this build.
    EXPECT_EQ(data().SelectedLevel, 0);
    ASSERT_NE(gameplay().CurrentLevel, nullptr);
    EXPECT_FLOAT_EQ(gameplay().levelTimer, 70);
}

TEST_F(GameplayManagerTest, AnEmptyListOrMissingTemplateLeavesNoLevelAndSaysWhy) {
    play(taskLevel(1), GameModes::Skincare, 0);
    gameplay().SortingLevels.clear();
    data().SelectedMode = GameModes::Sorting;
    // Cleared by hand because play() left a level here; a null afterwards then shows that setup
    // built nothing.
    gameplay().CurrentLevel = nullptr;
    gameplay().InitializeLevel();
    EXPECT_EQ(gameplay().CurrentLevel, nullptr);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "the Sorting level list is empty"));

    data().SelectedMode = GameModes::Skincare;
    // One null entry makes the list non-empty, so this reaches the missing template message
    // instead of the empty list one.
    gameplay().Levels = {nullptr};
    gameplay().InitializeLevel();
    EXPECT_EQ(gameplay().CurrentLevel, nullptr);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "Skincare level 0 has no template"));
}

TEST_F(GameplayManagerTest, TheShippedListHoldsEveryLevelOfTheGame) {
    ASSERT_TRUE(tw.world().require<eng::SceneManager>().LoadSceneNow("Game"));
    EXPECT_EQ(gameplay().Levels.size(), static_cast<std::size_t>(data().GameMaxLevels()));
    for (const auto& level : gameplay().Levels)
        if (level) {
            // Searching backwards from position 0 can match only at the start, so this refuses
            // paths that begin with test_levels/.
            EXPECT_EQ(level->path().rfind("test_levels/", 0), std::string::npos) << level->path();
        }
}

}  // namespace
