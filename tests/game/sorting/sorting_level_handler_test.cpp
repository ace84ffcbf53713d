// A Sorting level in the "Game" scene: placements counted once each, the progress bar, completion
// with the countdown stopped and the win 3 s later, and a time-out that runs the HUD's failure flow.
#include "game/sorting/sorting_level_handler.h"

#include <gtest/gtest.h>

#include "engine/anim/particles.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_test_support.h"
#include "game/level/gameplay_manager.h"
#include "game/level/ui_manager.h"
#include "support/level_fixture.h"

namespace {

using eng::Vec3;
using glowcare::DragObj;
using glowcare::GameModes;
using glowcare::SortingLevelHandler;

// Each test writes its own level template into the test content and plays it, so the number of
// objects and the countdown are chosen per test. The handler found in the loaded scene is then
// driven by real drags through place() or by direct calls.
class SortingLevelHandlerTest : public testing_support::LevelFixture {
protected:
    /// A Sorting level of `items` static objects lying in a row at y = -3, each with its place in a
    /// row at y = 2, and a countdown of `levelTime`.
    void playLevel(int items, float levelTime = 60) {
        std::string list, objects;
        for (int i = 0; i < items; ++i) {
            const std::string id = "item" + std::to_string(i);
            // Items sit 1.5 apart and are 1 wide, for example at x = -3, -1.5 and 0, so a press on
            // one cannot hit its neighbour.
            const float x = -3.0f + 1.5f * static_cast<float>(i);
            // Builds the reference list, for example "#item0", "#item1". The comma goes before
            // every entry except the first.
            list += (i ? ", " : "") + std::string("\"#") + id + "\"";
            // Each object starts with a comma because it follows the "clean" child in the children
            // array. With no items both strings stay empty and the template is still valid JSON.
            objects += R"(, {"id": ")" + id + R"(", "name": ")" + id + R"(", "position": [)" + std::to_string(x) +
                       R"(, -3], "components": [
                {"type": "SpriteRenderer", "sprite": "art/ui/coin", "sortingOrder": 2},
                {"type": "Rigidbody2D", "bodyType": "Static"}, {"type": "BoxCollider2D", "size": [1, 1]},
                {"type": "DragObj", "spawnBehavior": "Static", "endPos": [)" +
                       std::to_string(x) + R"(, 2, 0]}]})";
        }
        // The template has to be written before play(), which loads it by the name "test/sorting".
        tw.writeContent("templates/test/sorting.json",
                        R"({"version": 1, "root": {"id": "level", "name": "SortingLevel", "components": [
            {"type": "LevelManager", "camSize": 9.6, "levelTime": )" +
                            std::to_string(levelTime) + R"(, "reward": 40},
            {"type": "SortingLevelHandler", "draggableObjects": [)" +
                            list + R"(], "onPlacedParticles": "#burst", "CleanParticles": "#clean"}], "children": [
            {"id": "burst", "name": "Burst", "active": false, "components": [{"type": "ParticleSystem", "playOnAwake": false, "looping": false}]},
            {"id": "clean", "name": "Clean", "active": false, "components": [{"type": "ParticleSystem", "playOnAwake": false, "looping": false}]})" +
                            objects + "]}}");
        play("test/sorting", GameModes::Sorting, 0);
        handler = tw.world().FindObjectOfType<SortingLevelHandler>();
        ASSERT_NE(handler, nullptr);
    }
    DragObj* item(int i) { return handler->draggableObjects[static_cast<std::size_t>(i)]; }
    /// The player drags item i onto its place.
    void place(int i) {
        // The gesture works in screen points, so both ends are converted from world space. The
        // start is the item's current position, and the end is its exact place.
        eng::Camera* cam = eng::Camera::main();
        ui_test::gesture(tw, cam->WorldToScreenPoint(item(i)->transform()->position()),
                         cam->WorldToScreenPoint(item(i)->endPos));
    }
    float progress() { return hud().levelProgression->fillAmount; }

    // Null until playLevel has run. The object belongs to the loaded scene, not to the fixture.
    SortingLevelHandler* handler = nullptr;
};

TEST_F(SortingLevelHandlerTest, EachPlacementCountsOnceAndMovesTheBarAndTheBurst) {
    playLevel(3);
    // The second item goes first, so the count cannot depend on the order of the list.
    place(1);
    EXPECT_EQ(handler->placedObjCount, 1);
    EXPECT_TRUE(active(handler->onPlacedParticles->gameObject()));
    EXPECT_EQ(handler->onPlacedParticles->transform()->position(), item(1)->endPos);
    // The event is raised directly, since a placed object refuses touches and could not be made to
    // announce itself again by dragging. The handler itself must ignore the repeat.
    item(1)->OnPlacedCorrectly.raise(item(1));  // the same object announcing itself again
    EXPECT_EQ(handler->placedObjCount, 1);
    // Just past the burst's one second, and long enough for the bar to reach its new value of one
    // placement out of three.
    tw.run(1.1f);
    EXPECT_FALSE(active(handler->onPlacedParticles->gameObject())) << "the burst goes 1 s after the placement";
    EXPECT_NEAR(progress(), 1.0f / 3.0f, 1e-3f);
    EXPECT_TRUE(hud().isTimerRunning);
}

TEST_F(SortingLevelHandlerTest, TheLastPlacementStopsTheCountdownAndTheWinFollowsThreeSecondsLater) {
    playLevel(2, 60);
    EXPECT_FLOAT_EQ(gameplay().levelTimer, 60) << "a Sorting level gets no first-level grace";
    place(0);
    place(1);
    EXPECT_EQ(handler->placedObjCount, 2);
    EXPECT_FALSE(hud().isTimerRunning) << "stopped in the same step";
    EXPECT_TRUE(active(handler->CleanParticles->gameObject()));
    // The time left is remembered here and compared after 2.9 s of celebration. A countdown still
    // running would have lost nearly three seconds by then.
    const float left = hud().countdownTime;
    handler->LevelComplete();  // a second completion changes nothing
    item(0)->OnPlacedCorrectly.raise(item(0));
    EXPECT_EQ(handler->placedObjCount, 2);
    tw.run(2.9f);
    EXPECT_FALSE(active(hud().WinPanel));
    EXPECT_FLOAT_EQ(hud().countdownTime, left) << "the level cannot run out during the celebration";
    // 2.9 + 0.2 = 3.1 s, so the two checks of the win panel lie on either side of the three-second
    // wait.
    tw.run(0.2f);
    EXPECT_TRUE(active(hud().WinPanel));
    EXPECT_NEAR(progress(), 1, 1e-4f);
    // The extra seconds give a second win, queued by the repeated completion, time to show itself
    // in the ad count.
    tw.run(5);
    EXPECT_EQ(ads->count("ShowMRec"), 1) << "the win screen came up once";
}

TEST_F(SortingLevelHandlerTest, RunningOutOfTimeWhilePlayingRunsTheFailureFlow) {
    playLevel(3, 5);
    place(0);
    // The drag has already used a little of the 5 s, so running the full 5 s is sure to pass the
    // end of the countdown.
    tw.run(5);
    ASSERT_TRUE(active(hud().TimesUp));
    // Closing the time-out panel with false leads on to the failure panel. The placement made
    // earlier stays counted.
    hud().CloseTimesUp(false);
    tw.step();
    EXPECT_TRUE(active(hud().Fail));
    EXPECT_FALSE(active(hud().WinPanel));
    EXPECT_EQ(handler->placedObjCount, 1);
}

TEST_F(SortingLevelHandlerTest, ALevelWithNoObjectsEndsOnlyByItsTimer) {
    // With no objects, the placed count equals the object count from the start, 0 and 0. The level
    // must not take that as completion.
    playLevel(0, 3);
    tw.run(2);
    EXPECT_TRUE(hud().isTimerRunning);
    EXPECT_FALSE(active(handler->CleanParticles->gameObject()));
    // 2 + 1.5 = 3.5 s, past the 3 s countdown.
    tw.run(1.5f);
    EXPECT_TRUE(active(hud().TimesUp));
}

}  // namespace
