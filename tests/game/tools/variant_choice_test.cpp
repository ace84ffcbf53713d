// The variant choice: a free variant is taken at a tap; a badged one only when its rewarded ad is
// watched to the end (closed early: nothing taken, the tray stays usable); the tapped index is the
// level's choice, and the spray task brings in the can of that choice.
#include "game/tools/variant_choice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/level/ui_manager.h"
#include "game/shell/ad_constants.h"
#include "game/shell/ad_requests.h"
#include "game/tools/tool_scene.h"
#include "support/level_fixture.h"

namespace {

using eng::Json;
using glowcare::AdConstants;

// The object sits at a local position under its parent, the origin by default, and the active flag
// is how it starts before any component has run.
Json sprite(const std::string& id, bool active, eng::Vec2 at = {}) {
    return {{"id", id},
            {"name", id},
            {"active", active},
            {"position", {at.x, at.y}},
            {"components", {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}}}}};
}

// itemIndex counts from one, while the completeImgIndex read after a tap counts from zero: variant
// 3 gives 2. With id "v3" and index 3 the component points at "#look3", which the task supplies,
// and "#v3Badge", the child built below. The badge starts active whether or not the variant is
// locked, so a hidden badge proves that the component hid it.
Json variant(const std::string& id, int index, bool locked, float x) {
    return {{"id", id},
            {"name", id},
            {"position", {x, 0}},
            {"components",
             {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}},
              {{"type", "BoxCollider2D"}, {"size", {0.8, 0.8}}},
              {{"type", "RewardedItems"},
               {"itemManager", "#task"},
               {"item", "#look" + std::to_string(index)},
               {"vidIcon", "#" + id + "Badge"},
               {"itemIndex", index},
               {"isLocked", locked}}}},
            {"children", {sprite(id + "Badge", true)}}};
}

// The tray starts at (6, -3) and is sent to destPos (0, -3). The indices leave a gap on purpose of
// the checks: v3 is second in Items yet must give 2, so a choice taken from the list position
// would give 1 and fail.
Json choiceTask() {
    Json tray = {{"id", "tray"},
                 {"name", "tray"},
                 {"position", {6, -3}},
                 {"children", {variant("v1", 1, false, -1), variant("v3", 3, true, 1)}}};
    Json c = {{"type", "RewardedItemsManager"},
              {"taskManager", "#level"},
              {"Items", {"#v1", "#v3"}},
              {"itemHolder", "#tray"},
              {"destPos", {0, -3}}};
    return {{"id", "task"},
            {"name", "Task"},
            {"components", {c}},
            {"children", {sprite("look1", false), sprite("look3", false), tray}}};
}

class VariantChoiceTest : public ::testing::Test {
protected:
    // The fake ads go in before the task loads. The index is static and would otherwise still hold
    // an earlier test's choice. The 0.6 s lets the tray come in before a test taps it.
    void SetUp() override {
        glowcare::AdRequests::Use(ads);
        AdConstants::completeImgIndex = 0;
        s.load(choiceTask());
        s.run(0.6f);
    }
    // Takes the fake out again, so a later test does not reach this fixture's ads.
    void TearDown() override { glowcare::AdRequests::Use(nullptr); }
    bool shown(const char* id) { return s.object(std::string("Level/Task/") + id)->activeSelf(); }
    // Runs one more frame after the tap, so the tests can check its effect at once.
    void tap(const char* variant) {
        s.tap(std::string("Level/Task/tray/") + variant);
        s.tw.step();
    }

    std::shared_ptr<testing_support::FakeAds> ads = std::make_shared<testing_support::FakeAds>();
    tool_tests::ToolScene s;
};

TEST_F(VariantChoiceTest, TheBadgeShowsOnLockedVariantsOnly) {
    EXPECT_FALSE(s.object("Level/Task/tray/v1/v1Badge")->activeSelf());
    EXPECT_TRUE(s.object("Level/Task/tray/v3/v3Badge")->activeSelf());
}

TEST_F(VariantChoiceTest, AFreeVariantIsTakenAtOnceAndTheTrayLeavesWithoutHaptic) {
    tap("v1");
    EXPECT_EQ(AdConstants::completeImgIndex, 0);
    EXPECT_TRUE(shown("look1"));
    EXPECT_EQ(ads->count("ShowRewarded:RewardedItems"), 0);
    // The first choice closes the tray to further ones: this tap would otherwise set the index to
    // 2 and ask for an ad.
    tap("v3");
    EXPECT_EQ(AdConstants::completeImgIndex, 0) << "no second choice";
    s.run(0.3f);
    EXPECT_EQ(s.reports(), 1);
    EXPECT_EQ(s.haptics("Selection"), 0);
}

TEST_F(VariantChoiceTest, ALockedVariantWhoseAdIsClosedEarlyLeavesTheTrayUsable) {
    tap("v3");
    EXPECT_EQ(ads->count("ShowRewarded:RewardedItems"), 1);
    // Because the index is already 2 while the ad is still up, it does not prove that the variant
    // was taken; the look object and the report do.
    EXPECT_EQ(AdConstants::completeImgIndex, 2) << "the index is set before the ad";
    ads->close();
    s.run(0.5f);
    EXPECT_FALSE(shown("look3"));
    EXPECT_EQ(s.reports(), 0);

    // The abandoned ad left 2 in the index, so the 0 expected next can come only from this tap.
    tap("v1");
    EXPECT_EQ(AdConstants::completeImgIndex, 0) << "the free variant is the choice after all";
    EXPECT_TRUE(shown("look1"));
    s.run(0.3f);
    EXPECT_EQ(s.reports(), 1);
}

TEST_F(VariantChoiceTest, ALockedVariantIsTakenWhenItsRewardIsEarned) {
    // The first ad is closed early so that the second tap also proves a locked variant can be
    // tried again.
    tap("v3");
    ads->close();
    tap("v3");
    // Exactly one ad is up: the closed one is gone and the second tap opened a new one. Until it
    // is earned the look stays hidden.
    ASSERT_EQ(ads->showing(), 1u);
    EXPECT_FALSE(shown("look3"));
    ads->earn();
    // No frame runs between the reward and this check, so the look must appear within the reward
    // callback itself.
    EXPECT_TRUE(shown("look3"));
    EXPECT_EQ(AdConstants::completeImgIndex, 2);
    s.run(0.3f);
    EXPECT_EQ(s.reports(), 1);
}

// The index is set before the task loads, since it decides which can comes in: 1 selects
// AllSpray[1], "#can1", and its paint.
TEST(VariantSprayTest, TheCanOfTheChosenColourComesInAndItsPaintClosesTheTask) {
    tool_tests::ToolScene s;
    AdConstants::completeImgIndex = 1;
    // The cans start at different heights, so can1 has to move on both axes, from (6, -5) to (2,
    // -3), while can0 must stay at (6, -3).
    auto can = [](const std::string& id, float y) {
        Json c = tool_tests::toolJson(
            id, {6, y},
            {{"type", "HairSprayDrag"}, {"showerManager", "#task"}, {"scratchManager", "#" + id + "Paint"}});
        return c;
    };
    // The first four letters of the id name the can, so "can1Paint" is worked by "#can1/Tip". The
    // mode is written into the second component of the surface, which ties this helper to the
    // order in which surfaceJson lists them.
    auto paint = [](const std::string& id) {
        Json p = tool_tests::surfaceJson(id, {-2, 4}, "#" + id.substr(0, 4) + "/Tip");
        p["components"][1]["mode"] = 1;
        return p;
    };
    Json c = {{"type", "MultiRewardedItemsManager"},
              {"tasksManager", "#level"},
              {"scratchManagers", {"#can0Paint", "#can1Paint"}},
              {"Colors", {"#colour"}},
              {"AllSpray", {"#can0", "#can1"}},
              {"destPos", {2, -3}}};
    s.load({{"id", "task"},
            {"name", "Task"},
            {"components", {c}},
            {"children",
             {paint("can0Paint"), paint("can1Paint"), sprite("colour", true), can("can0", -3), can("can1", -5)}}});
    // Checked before any time has run: the colour starts transparent and is opaque by the time the
    // can has arrived.
    EXPECT_EQ(s.get<eng::SpriteRenderer>("Level/Task/colour")->color.a, 0.0f);
    s.run(0.6f);
    EXPECT_EQ(s.object("Level/Task/can1")->transform()->position(), eng::Vec3(2, -3, 0)) << "can 1 came in";
    EXPECT_EQ(s.object("Level/Task/can0")->transform()->position(), eng::Vec3(6, -3, 0));
    EXPECT_EQ(s.get<eng::SpriteRenderer>("Level/Task/colour")->color.a, 1.0f);
    auto* surface = s.get<eng::ScratchSurface>("Level/Task/can1Paint");
    EXPECT_EQ(surface->erased(), 1.0f);
    // The paint starts fully erased at 1.0. Setting the progress directly to 0.19 stands for the
    // spraying, so no drag has to be simulated before the tap that lets the task finish.
    surface->setProgress(0.19f);
    s.tap("Level/Task/can1");
    s.run(0.35f);
    EXPECT_EQ(s.haptics("Selection"), 1);
    s.run(0.3f);
    EXPECT_EQ(s.reports(), 1);
    // There is no fixture to reset the static index here. The checks above are EXPECTs, which do
    // not return early, so a failed one still leads to this line.
    AdConstants::completeImgIndex = 0;
}

}  // namespace

namespace {

class VariantWinPicturesTest : public testing_support::LevelFixture {};

// Plays a whole level, from the tray to the win screen, to show that the index set by the tapped
// variant reaches the pictures. The three entries of each list differ, so a wrong index shows up
// as a wrong sprite.
TEST_F(VariantWinPicturesTest, TheVariantEarnedOnTheTrayPicksTheWinPictures) {
    tw.writeContent("templates/test/tray.json",
                    R"({"version": 1, "root": {"id": "level", "name": "Tray", "components": [
        {"type": "LevelManager", "levelTime": 90, "after": ["art/ui/coin", "art/ui/lock", "art/ui/clock"], "complete": ["art/ui/star_filled", "art/ui/coin", "art/ui/lock"]},
        {"type": "LevelTasksManager", "AllTasks": ["#choose"]}], "children": [
        {"id": "choose", "name": "Choose", "active": false, "components": [
            {"type": "RewardedItemsManager", "taskManager": "#level", "Items": ["#v1", "#v3"], "itemHolder": "#tray", "destPos": [0, -3]}],
         "children": [{"id": "tray", "name": "tray", "position": [0, -12], "children": [
            {"id": "v1", "name": "v1", "position": [-2, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
                {"type": "RewardedItems", "itemManager": "#choose", "itemIndex": 1}]},
            {"id": "v3", "name": "v3", "position": [2, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
                {"type": "RewardedItems", "itemManager": "#choose", "itemIndex": 3, "isLocked": true}]}]}]}]}})");
    glowcare::AdConstants::showRateUs = false;
    play("test/tray");
    tw.run(0.7f);
    // The tray starts at (0, -12) and comes to (0, -3); v3 sits 2 to the right in it, hence world
    // (2, -3). The point is right only after the tray has arrived, which the 0.7 s above allows
    // for.
    const eng::Vec2 badged = eng::Camera::main()->WorldToScreenPoint({2, -3, 0});
    // Press and release fall in separate frames, so the input code sees both.
    tw.press(badged.x, badged.y);
    tw.step();
    tw.release();
    tw.step();
    ads->earn();
    tw.run(0.5f + 3.1f);
    runWinSequence();
    ASSERT_TRUE(active(hud().WinScreen));
    // itemIndex 3 gives index 2: the clock from the after list and the lock from the complete
    // list. Index 0 would give the coin and the filled star.
    EXPECT_EQ(hud().afterIcon->sprite, hud().CurrentLevel->after[2]);
    EXPECT_EQ(hud().levelImage->sprite, hud().CurrentLevel->complete[2]);
}

}  // namespace
