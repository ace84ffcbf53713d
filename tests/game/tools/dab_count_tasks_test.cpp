// Dab-and-count tasks, sanitizing: each scratch counts once, the bottle is taken home and locked
// after the last one and hands over to the cotton, whose strict check closes the task.
#include <gtest/gtest.h>

#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/tools/dab_count_tools.h"
#include "game/tools/scrub_clean_tools.h"
#include "game/tools/tool_scene.h"

namespace {

using eng::Json;
using eng::Vec3;

// These are scene paths, built from object names, whereas the "#bottle" style references in the
// JSON below use ids.
constexpr const char* kBottle = "Level/Task/bottle";
constexpr const char* kCotton = "Level/Task/cotton";
// Bottle and cotton enter from opposite sides, x = 6 and x = -6, and rest at x = 2 and x = -2, so
// a position alone tells which tool stands where and in which stage.
const Vec3 kBottleStart{6, -3, 0};
const Vec3 kBottleDest{2, -3, 0};
const Vec3 kCottonStart{-6, -3, 0};
const Vec3 kCottonDest{-2, -3, 0};

Json trigger(float size) { return {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {size, size}}}; }

// Builds one scratch at height y = 2 whose medicine child starts inactive, so a test can see the
// dab switch it on. The child's id carries the scratch's id to stay unique, while its name is
// plain "Med", which gives paths such as Level/Task/s1/Med.
Json scratch(const std::string& id, float x, bool hinted) {
    Json interactor = {
        {"type", "SaniInteractor"}, {"medicine", "#" + id + "Med"}, {"controller", "#task"}, {"dragTool", "#bottle"}};
    // Without a hint the key is left out altogether, so s2 also covers an interactor that has no
    // tutorial object.
    if (hinted) interactor["tutorialObj"] = "#hint";
    return {{"id", id},
            {"name", id},
            {"position", {x, 2}},
            {"components", {trigger(0.3f), interactor}},
            {"children", {{{"id", id + "Med"}, {"name", "Med"}, {"active", false}}}}};
}

// Builds the whole task: two scratches, the cotton's surface, the hand, the hint and both tools.
// The lid is a child 0.4 above the bottle's origin with its own trigger and the SaniLid tag; lidTo
// relies on that 0.4.
Json sanitizerTask() {
    Json bottle = {
        {"id", "bottle"},
        {"name", "bottle"},
        {"position", {kBottleStart.x, kBottleStart.y}},
        {"components",
         {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}},
          {{"type", "BoxCollider2D"}, {"size", {0.6, 0.6}}},
          {{"type", "SanitizerDrag"}, {"sanitizerController", "#task"}}}},
        {"children", {{{"name", "Tip"}, {"tag", "SaniLid"}, {"position", {0, 0.4}}, {"components", {trigger(0.2f)}}}}}};
    Json cotton = tool_tests::toolJson(
        "cotton", {kCottonStart.x, kCottonStart.y},
        {{"type", "CottonToolDrag"}, {"controller", "#task"}, {"scratchManager", "#a"}, {"dirt", "#cotton/Dirty"}});
    // The cotton's dirt field refers to "#cotton/Dirty", so this child has to be in place before
    // the level loads.
    cotton["children"].push_back(
        {{"name", "Dirty"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}}}}});
    Json controller = {{"type", "SanitizerController"},
                       {"tasksManager", "#level"},
                       {"saniDrag", "#bottle"},
                       {"saniTool", "#bottle"},
                       {"s_destPos", {kBottleDest.x, kBottleDest.y}},
                       {"scratchManager", "#a"},
                       {"cottonTool", "#cotton"},
                       {"handTutorial", "#hand"},
                       {"co_desPos", {kCottonDest.x, kCottonDest.y}}};
    // References go by id and may point forward: the scratches name the bottle, which stands later
    // in the list. The hand starts inactive and the hint active, so the tests can watch each of
    // them flip.
    Json children = {scratch("s1", 0, true),
                     scratch("s2", 1.5f, false),
                     tool_tests::surfaceJson("a", {-2, 4}, "#cotton/Tip"),
                     {{"id", "hand"}, {"name", "hand"}, {"active", false}},
                     {{"id", "hint"}, {"name", "hint"}},
                     bottle,
                     cotton};
    return {{"id", "task"}, {"name", "Task"}, {"components", {controller}}, {"children", children}};
}

class SanitizingTest : public ::testing::Test {
protected:
    // The 0.6 s lets the bottle finish its slide-in, so no tween is still moving it when the tests
    // start placing it by hand.
    void SetUp() override {
        s.load(sanitizerTask());
        s.run(0.6f);
        controller = s.get<glowcare::SanitizerController>("Level/Task");
        bottle = s.get<glowcare::SanitizerDrag>(kBottle);
        cotton = s.get<glowcare::CottonToolDrag>(kCotton);
    }
    /// Puts the bottle's lid on a world point (as a drag would) and lets physics see it.
    void lidTo(Vec3 at) {
        // Takes off the lid's offset so that the lid, not the bottle's origin, lands on the point:
        // for s1 at (0, 2) the bottle goes to (0, 1.6).
        s.object(kBottle)->transform()->setPosition(at - Vec3(0, 0.4f, 0));
        s.tw.step(2);
    }
    // Ends with the lid far from both scratches, so the next dab is a fresh contact and not a
    // continued one.
    void dab(const std::string& spot) {
        lidTo(s.object("Level/Task/" + spot)->transform()->position());
        lidTo({4, -6, 0});
    }
    bool active(const std::string& path) { return s.object(path)->activeSelf(); }
    Vec3 at(const char* path) { return s.object(path)->transform()->position(); }
    /// The cotton's stage, as AfterSanitizing leaves it: in place, the hand showing.
    void finishFirstStage() {
        dab("s1");
        dab("s2");
        // Has to outlast the 0.5-s wait, the 0.3-s jump home, the bottle's way out and the
        // cotton's slide-in, because the cotton test starts from the cotton's rest point.
        s.run(1.5f);
    }

    // Owns the scene; the three pointers below only borrow from it and are set in SetUp, after the
    // load.
    tool_tests::ToolScene s;
    glowcare::SanitizerController* controller = nullptr;
    glowcare::SanitizerDrag* bottle = nullptr;
    glowcare::CottonToolDrag* cotton = nullptr;
};

TEST_F(SanitizingTest, EachScratchCountsOnceAndTakesItsMedicine) {
    EXPECT_EQ(at(kBottle), kBottleDest) << "the bottle slid in";
    dab("s1");
    EXPECT_EQ(controller->currSCount, 1);
    EXPECT_TRUE(active("Level/Task/s1/Med"));
    EXPECT_FALSE(active("Level/Task/hint")) << "the first dab hides the hint";
    EXPECT_FALSE(s.get<eng::BoxCollider2D>("Level/Task/s1")->enabled());
    EXPECT_EQ(s.played("sounds/sani", true), 1);

    // Repeats the dab on a scratch whose collider is already off: count and sound both stay at 1,
    // and with one of two scratches done the bottle remains draggable.
    dab("s1");
    EXPECT_EQ(controller->currSCount, 1) << "a second dab on the same scratch does not count";
    EXPECT_EQ(s.played("sounds/sani", true), 1);
    EXPECT_FALSE(active("Level/Task/s2/Med"));
    EXPECT_TRUE(bottle->canDrag);
}

TEST_F(SanitizingTest, AfterTheLastScratchTheBottleIsTakenHomeLockedAndTheCottonComesIn) {
    dab("s1");
    dab("s2");
    EXPECT_EQ(controller->currSCount, 2);
    // The four steps inside dab add about 0.07 s, so this check falls at most 0.77 s after the
    // contact, just short of the 0.8 s at which the jump lands.
    s.run(0.7f);  // 0.5 s wait, then most of the 0.3-s jump home
    EXPECT_TRUE(bottle->canDrag) << "locked only when the jump lands";
    s.run(0.1f);
    EXPECT_FALSE(bottle->canDrag);
    // The bottle has now had time to slide out, but the hand is still hidden: it appears with the
    // cotton, not with the bottle's departure.
    s.run(0.25f);
    EXPECT_NEAR(at(kBottle).x, kBottleStart.x, 0.01f) << "the bottle left to where it stood";
    EXPECT_FALSE(active("Level/Task/hand"));
    s.run(0.5f);
    EXPECT_EQ(at(kCotton), kCottonDest);
    EXPECT_TRUE(active("Level/Task/hand"));
    EXPECT_EQ(cotton->Pos, kCottonDest) << "the cotton rests where it slid in";
    // Finishing the bottle's stage alone must not close the task.
    EXPECT_EQ(s.reports(), 0);
}

TEST_F(SanitizingTest, CottonChecksStrictlyShowsItsDirtOnlyWhileDraggedAndClosesTheTask) {
    finishFirstStage();
    auto* surface = s.get<eng::ScratchSurface>("Level/Task/a");
    auto* dirt = s.get<eng::SpriteRenderer>(std::string(kCotton) + "/Dirty");

    // Sits exactly on the threshold. The 0.35 s covers the 0.3-s return, so the check has run and
    // has left the cotton unlocked.
    surface->setProgress(0.9f);
    s.tap(kCotton);
    s.run(0.35f);
    EXPECT_TRUE(cotton->canDrag) << "exactly the threshold is not enough";

    // A real drag at half progress sets the dirt's alpha to 0.5, and the value survives the
    // release and the return.
    surface->setProgress(0.5f);
    s.press(kCotton);
    s.moveFingerTo(kCottonDest + Vec3(0.1f, 0, 0));
    s.release();
    s.run(0.35f);
    EXPECT_FLOAT_EQ(dirt->color.a, 0.5f);

    // A tap has no drag movement, so the dirt keeps the 0.5 of the earlier drag although progress
    // is now 0.95. The same check passes the threshold and completes the surface to 1.
    surface->setProgress(0.95f);
    s.tap(kCotton);
    s.run(0.35f);
    EXPECT_FLOAT_EQ(dirt->color.a, 0.5f) << "not followed again after the return";
    EXPECT_EQ(surface->erased(), 1.0f);
    EXPECT_FALSE(cotton->canDrag);
    EXPECT_FALSE(active("Level/Task/hand"));
    EXPECT_EQ(s.reports(), 0);
    s.run(0.3f);
    EXPECT_EQ(at(kCotton), kCottonStart);
    EXPECT_EQ(s.reports(), 1);
    // Tapping the locked cotton once more must not run the closing sequence a second time.
    s.tap(kCotton);
    s.run(0.35f);
    EXPECT_EQ(s.reports(), 1) << "reported once";
    EXPECT_EQ(s.haptics("Selection"), 0) << "no success haptic in either stage";
}

}  // namespace
