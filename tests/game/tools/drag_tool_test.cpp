// The shared drag behaviour: a tap, the release gate, the working-sound rule, the clamp, the return
// and the check after it, the controller's slide-in and slide-out, and the plain DragObject.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/data/prefs.h"
#include "engine/data/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/tools/drag_object.h"
#include "game/tools/scrub_clean_tools.h"
#include "game/tools/tool_scene.h"

namespace {

using eng::Json;
using eng::Vec3;
using glowcare::DragTool;
using tool_tests::surfaceJson;
using tool_tests::toolJson;

using tool_tests::kDest;
using tool_tests::kTool;
using tool_tests::taskJson;

// The ungated tool of these tests. Its Dirty sprite makes the check visible: after a check at
// progress 0.5 the sprite's alpha reads 0.5.
Json spongeTask() {
    return taskJson("DirtCleaner", "tool",
                    {{"type", "DirtCleanerToolDrag"},
                     {"controller", "#task"},
                     {"scratchManager", "#dirt"},
                     {"dirtySprt", "#tool/Dirty"}},
                    {surfaceJson("dirt", {0, 4}, "#tool/Tip")});
}

// The razor names two surfaces, and its controller requires both as well, hence the extra fields
// at the end. playAudio is a parameter because the sound test needs the razor both with and
// without it.
Json razorTask(bool playAudio) {
    return taskJson("ShavingManager", "razorTool",
                    {{"type", "ShavingRazor"},
                     {"controller", "#task"},
                     {"shavingFoam", "#foam"},
                     {"beardHairs", "#beard"},
                     {"audioCleaning", "#tool/Work"},
                     {"playAudio", playAudio}},
                    {surfaceJson("foam", {-2, 4}, ""), surfaceJson("beard", {0, 4}, "#tool/Tip")},
                    {{"foamCard", "#foam"}, {"beardHairs", "#beard"}});
}

// The bounds differ in size on x, -2 against 2.5, so a mixed-up or mirrored limit would show in
// the clamp test.
Json trimmerTask() {
    return taskJson("HairTrimmerController", "foam",
                    {{"type", "HairTrimmerDrag"},
                     {"controller", "#task"},
                     {"scratchManager", "#hair"},
                     {"audioCleaning", "#tool/Work"},
                     {"minBounds", {-2, -4}},
                     {"maxBounds", {2.5, 4}}},
                    {surfaceJson("hair", {0, 4}, "#tool/Tip")});
}

// Uses the same Work audio source as the trimmer, so a different result in the sound test comes
// from the tool and not from the level data.
Json grinderTask() {
    return taskJson("GrinderController", "foam",
                    {{"type", "GrinderDrag"},
                     {"controller", "#task"},
                     {"scratchManager", "#skin"},
                     {"audioCleaning", "#tool/Work"}},
                    {surfaceJson("skin", {0, 4}, "#tool/Tip")});
}

/// A tool that rests where it starts and returns by the given move: the traits container and
/// own-start tools use.
template <glowcare::RestPoint Rest, glowcare::ReturnMove Move>
struct StartRestingTool : DragTool {
    // Sets just the two traits under test and leaves the others at their defaults. The type adds
    // no fields of its own, so fields() passes straight on to DragTool.
    StartRestingTool() : DragTool({.returnMove = Move, .restPoint = Rest}) {}
    static void fields(eng::Fields<StartRestingTool> f) { DragTool::fields(f); }
};
using WorldStartJumper = StartRestingTool<glowcare::RestPoint::WorldStart, glowcare::ReturnMove::Jump>;
using LocalStartMover = StartRestingTool<glowcare::RestPoint::LocalStart, glowcare::ReturnMove::Straight>;

class DragToolTest : public ::testing::Test {
protected:
    // For tests that start from a settled tool. The first test loads the scene itself because it
    // has to watch the slide-in frame by frame.
    void load(const Json& t) {
        s.load(t);
        s.run(0.6f);  // the slide-in
    }
    // Looks the tool up by its base class, so the same helper serves whichever concrete tool the
    // task holds.
    DragTool* tool() { return s.get<DragTool>(kTool); }
    Vec3 toolAt() { return s.object(kTool)->transform()->position(); }
    eng::ScratchSurface* surface(const std::string& id) { return s.get<eng::ScratchSurface>("Level/Task/" + id); }

    tool_tests::ToolScene s;
};

TEST_F(DragToolTest, ControllerSlidesTheToolInWithAnOvershootAndReportsWhenTheSlideOutLands) {
    s.load(spongeTask());
    // The overshoot exists only in mid-slide, so x is sampled on each of 36 frames, 0.6 s in all.
    // The tool comes from x = 6 and moves left, so overshooting means going below kDest.x.
    float lowestX = 99;
    for (int frame = 0; frame < 36; ++frame) {
        s.run(1.0f / 60);
        lowestX = std::min(lowestX, toolAt().x);
    }
    EXPECT_LT(lowestX, kDest.x - 0.05f) << "back ease-out overshoots the rest point";
    EXPECT_EQ(toolAt(), kDest);
    EXPECT_EQ(tool()->Pos, kDest) << "the rest point is the controller's destPos";

    // Progress of 0.95 lets the check after the return succeed. The 0.35 s covers the 0.3-s hop
    // and leaves the slide-out under way, which is why no report is expected yet.
    surface("dirt")->setProgress(0.95f);
    s.tap(kTool);
    s.run(0.35f);  // the return, then the check closes the task
    EXPECT_EQ(s.reports(), 0) << "nothing is reported before the slide-out lands";
    s.run(0.3f);
    EXPECT_EQ(s.reports(), 1);
    EXPECT_EQ(toolAt(), Vec3(6, -3, 0)) << "the slide-out ends where the tool entered from";
    EXPECT_EQ(s.haptics("Selection"), 1) << "success haptic as the task closes";
}

TEST_F(DragToolTest, TapWithoutMovementPlaysThePickSoundAndHopsInPlaceBeforeTheCheck) {
    load(spongeTask());
    surface("dirt")->setProgress(0.95f);
    s.press(kTool);
    EXPECT_EQ(s.played("sounds/pick", true), 1);
    EXPECT_EQ(s.haptics("LightImpact"), 1);
    s.release();
    // Half of the 0.3-s hop, where the tool is near the top of its arc. The further 0.2 s brings
    // the total to 0.35 s, past the landing and the check that follows it.
    s.run(0.15f);
    EXPECT_GT(toolAt().y, kDest.y + 0.5f) << "mid-hop the tool is in the air";
    EXPECT_TRUE(tool()->canDrag) << "no check before the return has landed";
    s.run(0.2f);
    EXPECT_FALSE(tool()->canDrag) << "the check ran after the hop";
    EXPECT_EQ(surface("dirt")->erased(), 1.0f);
}

// A locked tool ignores the press in both cases; what differs is the release. An ungated tool
// still goes home and runs its check, a gated one stays where it was left.
TEST_F(DragToolTest, ReleaseOfALockedToolReturnsAndChecksOnlyWhenUngated) {
    struct Case {
        const char* name;
        Json task;
        const char* watched;
        bool returnsAndChecks;
    };
    const Case cases[] = {{"sponge (ungated)", spongeTask(), "dirt", true},
                          {"razor (gated)", razorTask(false), "beard", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps sounds, tweens and locks of one case out of the next.
        tool_tests::ToolScene scene;
        scene.load(c.task);
        scene.run(0.6f);
        auto* t = scene.get<DragTool>(kTool);
        auto* dirty = scene.get<eng::SpriteRenderer>(std::string(kTool) + "/Dirty");
        // Half progress is enough for the check to leave a trace on the Dirty sprite but too
        // little to close the task.
        scene.get<eng::ScratchSurface>(std::string("Level/Task/") + c.watched)->setProgress(0.5f);
        t->canDrag = false;
        // Moves the tool off its rest point, since a return would otherwise be invisible.
        t->transform()->setPosition({0, -6, 0});
        scene.tap(kTool);
        EXPECT_EQ(scene.played("sounds/pick", true), 0) << "a locked tool ignores the press";
        scene.run(0.4f);
        Vec3 at = scene.object(kTool)->transform()->position();
        if (c.returnsAndChecks) {
            EXPECT_EQ(at, kDest);
            EXPECT_FLOAT_EQ(dirty->color.a, 0.5f) << "the check ran: the sponge shows the progress";
        } else {
            EXPECT_EQ(at, Vec3(0, -6, 0));
            // Alpha 1 is the sprite's untouched value, so it shows that no check wrote to it.
            EXPECT_FLOAT_EQ(dirty->color.a, 1.0f);
        }
    }
}

// The rule is equality with 1, not "non-zero" or "on by default": Sound 2 and a missing key must
// both stay silent. The razor needs playAudio on top of that.
TEST_F(DragToolTest, WorkingSoundStartsOnlyWhileSoundIsStoredAsOne) {
    struct Case {
        const char* name;
        Json task;
        std::optional<int> sound;
        bool plays;
        bool oneShot;
    };
    // The last column tells how the sound is started, as a one-shot or as normal playback. It
    // counts only in rows that play at all, so its value in the grinder's Sound 0 row has no
    // effect.
    const Case cases[] = {
        {"trimmer, Sound 1", trimmerTask(), 1, true, false},
        {"trimmer, Sound 0", trimmerTask(), 0, false, false},
        {"trimmer, Sound 2", trimmerTask(), 2, false, false},
        {"trimmer, no Sound key", trimmerTask(), std::nullopt, false, false},
        {"grinder, Sound 1", grinderTask(), 1, true, true},
        {"grinder, Sound 0", grinderTask(), 0, false, true},
        {"razor with playAudio, Sound 1", razorTask(true), 1, true, false},
        {"razor without playAudio, Sound 1", razorTask(false), 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tool_tests::ToolScene scene;
        if (c.sound)
            scene.tw.prefs().SetInt("Sound", *c.sound);
        else
            scene.tw.prefs().DeleteKey("Sound");
        // The setting is stored before the load, so the outcome does not depend on whether it is
        // read at load time or during the drag.
        scene.load(c.task);
        scene.run(0.6f);
        // The thirty moves below keep the drag going over many frames, since a single move could
        // not show a one-shot starting again. The finger ends 1.45 to the left of the rest point
        // and 2.9 above it.
        scene.press(kTool);
        for (int i = 0; i < 30; ++i)
            scene.moveFingerTo({kDest.x - 0.05f * static_cast<float>(i), kDest.y + 0.1f * static_cast<float>(i), 0});
        // The flag of played() picks the kind of playback: false counts normal plays, true counts
        // one-shots. Counting both shows a tool that sounds, but in the wrong way.
        int plays = scene.played("sounds/work", false), oneShots = scene.played("sounds/work", true);
        if (!c.plays) {
            EXPECT_EQ(plays + oneShots, 0);
        } else if (c.oneShot) {
            EXPECT_EQ(plays, 0);
            EXPECT_GE(oneShots, 3) << "a one-shot starts again on the first drag frame after it ends";
        } else {
            EXPECT_EQ(oneShots, 0);
            EXPECT_GE(plays, 1);
        }
        scene.release();
        EXPECT_FALSE(scene.get<eng::AudioSource>(std::string(kTool) + "/Work")->isPlaying()) << "release stops it";
    }
}

// Here the sound belongs to the scratched surface and not to the tool, yet it follows the same
// setting.
TEST_F(DragToolTest, ScrubSoundOfASurfaceNeedsSoundOne) {
    for (int sound : {0, 1}) {
        SCOPED_TRACE(sound);
        tool_tests::ToolScene scene;
        scene.tw.prefs().SetInt("Sound", sound);
        Json t = spongeTask();
        // Patches the surface by position: child 0 of the task and its second component.
        // Reordering what taskJson or surfaceJson builds would send this field to the wrong place.
        t["children"][0]["components"][1]["scrubSound"] = "#tool/Work";
        scene.load(t);
        scene.run(0.6f);
        // The twenty moves that follow climb 19 * 0.35 = 6.65 units, far enough to bring the tip
        // to the surface at y = 4.
        scene.press(kTool);
        for (int i = 0; i < 20; ++i)
            scene.moveFingerTo({kDest.x - 0.1f * static_cast<float>(i), kDest.y + 0.35f * static_cast<float>(i), 0});
        // Proves for both settings that the tip really scratched, so the silence at Sound 0 cannot
        // come from a missed surface.
        EXPECT_GT(scene.get<eng::ScratchSurface>("Level/Task/dirt")->erased(), 0.0f);
        EXPECT_EQ(scene.played("sounds/work", false) > 0, sound == 1);
        scene.release();
    }
}

TEST_F(DragToolTest, ClampedToolStopsAtItsBoundsAndFollowsAgainAtTheSameOffset) {
    load(trimmerTask());
    // Presses beside the tool's centre on purpose. The tool should then follow at finger minus
    // (0.2, 0.1), an offset that a press on the centre would leave at zero.
    eng::Vec2 pressAt = s.screenOf(kDest + Vec3(0.2f, 0.1f, 0));
    s.tw.press(pressAt.x, pressAt.y);
    s.tw.step();
    // Unclamped, the tool would be at (11.8, -3.2). Only x is over its limit, so x stops at 2.5
    // while y goes on following the finger.
    s.moveFingerTo({12, -3.1f, 0});
    EXPECT_FLOAT_EQ(toolAt().x, 2.5f);
    EXPECT_NEAR(toolAt().y, -3.2f, 1e-4f);
    s.moveFingerTo({-9, -30, 0});
    EXPECT_EQ(toolAt(), Vec3(-2, -4, 0)) << "both axes held while the finger is far outside";
    // The finger at (0.5, -1) gives (0.3, -1.1) again. If the offset were recomputed from the
    // clamped position, the tool would come back shifted.
    s.moveFingerTo({0.5f, -1, 0});
    EXPECT_NEAR(toolAt().x, 0.3f, 1e-4f) << "the offset to the finger is unchanged";
    EXPECT_NEAR(toolAt().y, -1.1f, 1e-4f);
    s.release();
}

TEST_F(DragToolTest, RestPointFromTheToolsOwnStartAndAJumpOrStraightReturn) {
    struct Case {
        const char* type;
        Vec3 rest;
        bool hops;
    };
    // The tool starts at local (2, -3) under a holder at (1, 0): world (3, -3).
    const Case cases[] = {{"WorldStartJumper", {3, -3, 0}, true}, {"LocalStartMover", {2, -3, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        tool_tests::ToolScene scene;
        // The test's own types must be in this scene's registry before the load, which looks
        // components up by their type name.
        scene.tw.registry().add<WorldStartJumper>("WorldStartJumper");
        scene.tw.registry().add<LocalStartMover>("LocalStartMover");
        Json holder = {
            {"name", "Holder"}, {"position", {1, 0}}, {"children", {toolJson("tool", {2, -3}, {{"type", c.type}})}}};
        // The task has no controller and the holder is a separate root object, so nothing but the
        // tool itself can set its rest point.
        scene.load({{"id", "task"}, {"name", "Task"}}, Json::array({holder}));
        auto* t = scene.get<DragTool>("Holder/tool");
        EXPECT_EQ(t->Pos, c.rest);
        scene.press("Holder/tool");
        // World (-1, -5) is local (-2, -5) under the holder; the line computed below starts from
        // there.
        scene.moveFingerTo({-1, -5, 0});
        scene.release();
        scene.run(0.15f);
        Vec3 local = t->transform()->localPosition();
        // Gives the height on the straight path at the current x, so the easing does not matter.
        // For the rest point (2, -3) the slope is 2/4, and at local x = 0 the line is at y = -4.
        float onLine = -5 + (c.rest.y + 5) * (local.x + 2) / (c.rest.x + 2);  // the straight line home
        if (c.hops)
            EXPECT_GT(local.y, onLine + 0.3f);
        else
            EXPECT_NEAR(local.y, onLine, 1e-3f);
        scene.run(0.2f);
        // Both returns end on the stored point read as a local position. For the jumper that is
        // local (3, -3), one unit to the right of its local start.
        EXPECT_EQ(t->transform()->localPosition(), c.rest);
    }
}

TEST_F(DragToolTest, DragObjectDrawsAboveTheSceneWhileHeldWithoutSoundOrHaptic) {
    Json prop = {
        {"id", "FoamBottle"},
        {"name", "FoamBottle"},
        {"position", {1, 1}},
        {"components",
         {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}, {"sortingOrder", 7}},
          {{"type", "BoxCollider2D"}},
          {{"type", "Animator"}},
          {{"type", "DragObject"}}}},
        {"children", {{{"name", "Cap"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}}}}}}}};
    s.load(taskJson("DirtCleaner", "tool",
                    {{"type", "DirtCleanerToolDrag"}, {"controller", "#task"}, {"scratchManager", "#dirt"}},
                    {surfaceJson("dirt", {0, 4}, "#tool/Tip")}),
           Json::array({prop}));
    // The cap has no sortingOrder in the level data. It is kept one below the body instead: 49
    // under 50 while held, 6 under 7 after the return.
    auto* body = s.get<eng::SpriteRenderer>("FoamBottle");
    auto* cap = s.get<eng::SpriteRenderer>("FoamBottle/Cap");
    s.press("FoamBottle");
    EXPECT_EQ(body->sortingOrder, 50);
    EXPECT_EQ(cap->sortingOrder, 49);
    // The press was on the object's centre, so there is no offset and the object lands exactly on
    // the finger.
    s.moveFingerTo({3, 2, 0});
    EXPECT_EQ(s.object("FoamBottle")->transform()->position(), Vec3(3, 2, 0));
    s.release();
    EXPECT_FALSE(s.get<eng::Animator>("FoamBottle")->enabled()) << "a FoamBottle's animator stops when let go";
    s.run(0.35f);
    EXPECT_EQ(s.object("FoamBottle")->transform()->localPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(body->sortingOrder, 7);
    EXPECT_EQ(cap->sortingOrder, 6);
    // Pick sound and light haptic belong to DragTool's press, as the tap test shows; the plain
    // DragObject must trigger neither.
    EXPECT_EQ(s.played("sounds/pick", true), 0);
    EXPECT_EQ(s.haptics("LightImpact"), 0);
}

TEST_F(DragToolTest, TheReferencesToolsAndControllersUseUncheckedAreRequiredFields) {
    // The loader refuses level data that leaves a required field empty, so the code never tests
    // these; sounds, sprites and tutorial objects stay optional.
    struct Case {
        const char* type;
        std::vector<std::string> required;
    };
    // Each list has to be complete, because the comparison is for equality: a field that becomes
    // required fails the test just as one that stops being required does. An empty list states
    // that the type requires nothing.
    const Case cases[] = {
        {"DirtCleanerToolDrag", {"controller", "scratchManager"}},
        {"EraserDrag", {"controller", "scratchManager"}},
        {"HairTowelDrag", {"controller", "water"}},
        {"ShavingRazor", {"controller", "shavingFoam", "beardHairs"}},
        {"WiperDrag", {"controller", "shampoFoam", "water", "dust"}},
        {"ShowerShampoRemoveDrag", {"controller", "shampoFoam", "dandruff"}},
        {"CottonBudDrag", {"controller", "dirt1", "dirt2"}},
        {"CottonToolDrag", {"controller", "scratchManager"}},
        {"TrashTweezerDrag", {"trashManager"}},
        {"NailCutterDrag", {"nailController"}},
        {"SanitizerDrag", {"sanitizerController"}},
        {"DragObjectWithAnim", {"controller"}},
        {"DragObject", {}},
        {"DirtCleaner", {"tool"}},
        {"GrinderController", {"foam"}},
        {"HairDryManager", {"towel", "water", "scratchPoint"}},
        {"ShavingManager", {"razorTool", "foamCard", "beardHairs"}},
        {"Wiper", {"wiper", "dust", "water", "shampo"}},
        {"DandruffManager", {"shower", "dandruff", "shampo"}},
        {"TrashManager", {"tweezerTool"}},
        {"SanitizerController", {"saniTool"}},
        {"HairInteractor", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const eng::TypeInfo* info = s.tw.registry().find(c.type);
        // Stops the test here instead of going on, since the next lines dereference info.
        ASSERT_NE(info, nullptr);
        std::vector<std::string> required;
        for (const eng::FieldInfo& field : info->table.fields)
            if (field.required) required.push_back(field.key);
        std::vector<std::string> expected = c.required;
        // Vectors compare in order, and the field table's order need not match the lists above, so
        // both sides are sorted first.
        std::sort(required.begin(), required.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(required, expected);
    }
}

}  // namespace
