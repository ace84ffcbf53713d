// The shipped Sorting levels as the "Game" scene builds them: each one's objects, start modes and
// places, its pictures and hint, no first-level grace, and a win that pays the level's coins and
// unlocks nothing in the Skincare list.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "game/level/gameplay_manager.h"
#include "game/level/ui_manager.h"
#include "game/sorting/drag_obj.h"
#include "game/sorting/sorting_level_handler.h"
#include "support/level_fixture.h"

namespace {

using glowcare::DragObj;
using glowcare::GameModes;
using glowcare::SortingLevelHandler;

// The loop below covers indices 0 to 5, that is sorting_00 to sorting_05. A level added beyond
// these is not checked until this number is raised.
constexpr int kShippedLevels = 6;

class SortingContentTest : public testing_support::LevelFixture {
protected:
    // The index is padded to two digits, so 3 plays "sorting/sorting_03". The result is null when
    // the scene has no handler, which is why callers assert on it before use.
    SortingLevelHandler* playShipped(int index) {
        char path[64];
        std::snprintf(path, sizeof path, "sorting/sorting_%02d", index);
        play(path, GameModes::Sorting, index);
        return tw.world().FindObjectOfType<SortingLevelHandler>();
    }
    // The edges count as inside, so a place lying exactly on a bound passes.
    static bool inside(eng::Vec2 p, const DragObj& o) {
        return p.x >= o.minBounds.x && p.x <= o.maxBounds.x && p.y >= o.minBounds.y && p.y <= o.maxBounds.y;
    }
};

TEST_F(SortingContentTest, EveryLevelHasItsObjectsPlacesPicturesAndHint) {
    for (int i = 0; i < kShippedLevels; ++i) {
        SCOPED_TRACE(i);
        SortingLevelHandler* handler = playShipped(i);
        ASSERT_NE(handler, nullptr);
        const auto& objects = handler->draggableObjects;
        EXPECT_GE(objects.size(), 6u);
        EXPECT_LE(objects.size(), 15u);
        // A set keeps one entry per distinct mode, so a size of 3 means that Static, Disperse and
        // Fall each occur at least once in the level.
        std::set<DragObj::SpawnBehavior> modes;
        for (DragObj* o : objects) {
            ASSERT_NE(o, nullptr);
            modes.insert(o->spawnBehavior);
            EXPECT_TRUE(inside(o->endPos.xy(), *o)) << o->gameObject()->name() << ": its place lies outside its bounds";
            // No time has been run here since the level was built, so this looks at where the
            // object starts and not at where it settles.
            EXPECT_TRUE(inside(o->transform()->position().xy(), *o)) << o->gameObject()->name();
        }
        EXPECT_EQ(modes.size(), 3u) << "every start mode appears";
        const glowcare::LevelManager* level = gameplay().CurrentLevel;
        ASSERT_NE(level, nullptr);
        EXPECT_TRUE(level->before && level->afterPicture() && level->completePicture());
        // The running timer must equal the level's own time. Extra seconds for a new player would
        // make it larger.
        EXPECT_FLOAT_EQ(gameplay().levelTimer, level->levelTime) << "a new player gets no grace in Sorting";
        EXPECT_TRUE(active(hud().hintBtn->gameObject()));
        EXPECT_FALSE(active(hud().skipBtn->gameObject()));
        hud().OpenHint(true);
        // The picture is checked while the hint is open, and the null check comes first so that
        // two missing sprites cannot pass as equal.
        ASSERT_NE(hud().hintImage->sprite, nullptr);
        EXPECT_EQ(hud().hintImage->sprite, level->afterPicture()) << "the hint shows the tidy room";
        hud().OpenHint(false);
    }
}

TEST_F(SortingContentTest, AWonLevelPaysItsCoinsAndUnlocksNoSkincareLevel) {
    data().UnlockedLevels = 2;  // (3 would open the rate-us panel during the level)
    data().Coins = 10;
    SortingLevelHandler* handler = playShipped(0);
    ASSERT_NE(handler, nullptr);
    // Scattered objects unlock after about 1.6 s, and falling ones need their fall plus two
    // seconds of rest. Pressing earlier could meet an object that still ignores touches.
    tw.run(4);  // scattered, fallen and settled
    eng::Camera* cam = eng::Camera::main();
    for (DragObj* o : handler->draggableObjects) {
        // Brought to its place and let go there, the way a drag ends.
        o->transform()->setPosition(o->endPos);
        // A frame passes after the move so that the touch test meets the object at its new
        // position. Moving it does not place it; the release does.
        tw.step();
        const eng::Vec2 at = cam->WorldToScreenPoint(o->endPos);
        tw.press(at.x, at.y);
        tw.step();
        tw.release();
        tw.step();
        ASSERT_TRUE(o->IsPlaced) << o->gameObject()->name();
    }
    EXPECT_EQ(handler->placedObjCount, static_cast<int>(handler->draggableObjects.size()));
    runWinSequence();
    tw.run(3.1f);
    ASSERT_TRUE(active(hud().WinScreen));
    // The reward is read before LoadNextLevel because that call leaves for "Main", and the level
    // component belongs to the scene being left.
    const int reward = gameplay().CurrentLevel->reward;
    hud().LoadNextLevel();
    EXPECT_EQ(sceneAfterLoading(), "Main");
    EXPECT_EQ(data().UnlockedLevels, 2);
    // The selection moves from 0 to 1 even though UnlockedLevels stays at 2, so the two values
    // must not be treated as one.
    EXPECT_EQ(data().SelectedLevel, 1);
    EXPECT_EQ(data().Coins, 10 + reward);
}

}  // namespace
