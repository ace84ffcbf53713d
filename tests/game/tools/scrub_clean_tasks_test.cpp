// Scrub-clean tasks: strict thresholds on every watched surface, the preparations on arrival, the
// progress sprites, a real scrub, the cotton bud's two spots and the hair strands' life.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "game/tools/scrub_clean_tools.h"
#include "game/tools/tool_scene.h"

namespace {

using eng::Json;
using eng::ScratchSurface;
using eng::Vec3;
using glowcare::DragTool;
using tool_tests::kDest;
using tool_tests::kTool;
using tool_tests::surfaceJson;
using tool_tests::taskJson;

/// Three surfaces a, b, c side by side above the tool, brushed at its tip.
Json surfaces(int count) {
    // Centres are at x -2, 0 and 2 for a, b and c. The count must not exceed 3, the number of ids.
    Json out = Json::array();
    const char* ids[] = {"a", "b", "c"};
    for (int i = 0; i < count; ++i)
        out.push_back(surfaceJson(ids[i], {-2.0f + 2.0f * static_cast<float>(i), 4}, "#tool/Tip"));
    return out;
}

// The common fields are set first and the given ones merged over them, so a caller may also
// replace "controller".
Json tool(const char* type, Json fields) {
    Json c = {{"type", type}, {"controller", "#task"}};
    c.update(fields);
    return c;
}

// One task and what completes it: the ids of the surfaces its check looks at, and the progress
// that all of them must exceed.
struct ThresholdCase {
    const char* name;
    Json task;
    std::vector<std::string> watched;
    float threshold;
    // False where the tool stays free to drag after completion.
    bool locks;
};

// HairTrimmerController is listed twice because two tools work with it. The Dandruff row is the
// one whose tool isn't locked.
std::vector<ThresholdCase> thresholdCases() {
    // Wide enough to hold the positions used here, such as the surface at (-2, 4).
    Json bounds = {{"minBounds", {-9, -9}}, {"maxBounds", {9, 9}}};
    Json trimmer = bounds;
    trimmer["scratchManager"] = "#a";
    return {
        {"DirtCleaner",
         taskJson("DirtCleaner", "tool", tool("DirtCleanerToolDrag", {{"scratchManager", "#a"}}), surfaces(1)),
         {"a"},
         0.9f,
         true},
        {"FoamCleaner",
         taskJson("FoamCleanerController", "foam",
                  tool("FoamCleanerDrag", {{"scratchManager", "#a"}, {"afterSprt", "#tool/Dirty"}}), surfaces(1)),
         {"a"},
         0.9f,
         true},
        {"Grinder",
         taskJson("GrinderController", "foam", tool("GrinderDrag", {{"scratchManager", "#a"}}), surfaces(1)),
         {"a"},
         0.9f,
         true},
        {"HairTrimmer",
         taskJson("HairTrimmerController", "foam", tool("HairTrimmerDrag", trimmer), surfaces(1)),
         {"a"},
         0.9f,
         true},
        {"Eraser",
         taskJson("HairTrimmerController", "foam", tool("EraserDrag", {{"scratchManager", "#a"}}), surfaces(1)),
         {"a"},
         0.9f,
         true},
        {"HairDry",
         taskJson("HairDryManager", "towel", tool("HairTowelDrag", {{"water", "#a"}}), surfaces(1),
                  {{"water", "#a"}, {"scratchPoint", "#tool/Tip"}}),
         {"a"},
         0.8f,
         true},
        {"DustSucker",
         taskJson("DustSucker", "foam", tool("DustSuckerDrag", {{"scratchManager", "#a"}}), surfaces(1)),
         {"a"},
         0.9f,
         true},
        {"Shaving",
         taskJson("ShavingManager", "razorTool", tool("ShavingRazor", {{"shavingFoam", "#a"}, {"beardHairs", "#b"}}),
                  surfaces(2), {{"foamCard", "#a"}, {"beardHairs", "#b"}}),
         {"a", "b"},
         0.85f,
         true},
        {"Wiper",
         taskJson("Wiper", "wiper", tool("WiperDrag", {{"shampoFoam", "#a"}, {"water", "#b"}, {"dust", "#c"}}),
                  surfaces(3), {{"shampo", "#a"}, {"water", "#b"}, {"dust", "#c"}}),
         {"a", "b", "c"},
         0.8f,
         true},
        {"Dandruff",
         taskJson("DandruffManager", "shower",
                  tool("ShowerShampoRemoveDrag", {{"shampoFoam", "#a"}, {"dandruff", "#b"}}), surfaces(2),
                  {{"shampo", "#a"}, {"dandruff", "#b"}}),
         {"a", "b"},
         0.8f,
         false},
    };
}

class ScrubCleanTest : public ::testing::Test {
protected:
    // The id doubles as the object's name, so it completes the path.
    ScratchSurface* surface(tool_tests::ToolScene& scene, const std::string& id) {
        return scene.get<ScratchSurface>("Level/Task/" + id);
    }
    // Sets the progress directly, without brushing, so a case can stand exactly on its threshold.
    void setAll(tool_tests::ToolScene& scene, const std::vector<std::string>& ids, float v) {
        for (const auto& id : ids) surface(scene, id)->setProgress(v);
    }
    /// A tap and the return after it.
    void tapAndReturn(tool_tests::ToolScene& scene) {
        // The check comes after the tool's return, so a bare tap without the wait would show
        // nothing yet.
        scene.tap(kTool);
        scene.run(0.35f);
    }
};

TEST_F(ScrubCleanTest, ThresholdsAreStrictAndEveryWatchedSurfaceMustBePastIt) {
    // The reference into the returned vector is good for the whole loop, because the range-for
    // keeps that temporary alive.
    for (ThresholdCase& c : thresholdCases()) {
        SCOPED_TRACE(c.name);
        tool_tests::ToolScene scene;
        scene.load(c.task);
        scene.run(0.6f);
        auto* t = scene.get<DragTool>(kTool);

        // The same float is set and compared, so a check with "greater or equal" would complete
        // the task here.
        setAll(scene, c.watched, c.threshold);
        tapAndReturn(scene);
        EXPECT_TRUE(t->canDrag) << "exactly the threshold is not enough";

        if (c.watched.size() > 1) {
            // The remaining surfaces still stand exactly on the threshold. For the wiper that
            // means 0.99, 0.8 and 0.8, which must not pass.
            surface(scene, c.watched.front())->setProgress(0.99f);
            tapAndReturn(scene);
            EXPECT_TRUE(t->canDrag) << "one surface past it and another at it completes nothing";
            EXPECT_FLOAT_EQ(surface(scene, c.watched.front())->erased(), 0.99f) << "no surface is wiped on its own";
        }
        // Longer than the 0.3 s in which a completed task reports below, so a wrong completion
        // would show up by now.
        scene.run(0.4f);
        EXPECT_EQ(scene.reports(), 0);

        // A thousandth over, for example 0.801 against 0.8.
        setAll(scene, c.watched, c.threshold + 0.001f);
        tapAndReturn(scene);
        EXPECT_EQ(t->canDrag, !c.locks);
        // The progress stood just over the threshold, so a value of exactly 1 must come from the
        // completion.
        for (const auto& id : c.watched) EXPECT_EQ(surface(scene, id)->erased(), 1.0f) << id << " wiped";
        scene.run(0.3f);
        EXPECT_EQ(scene.reports(), 1);
    }
}

TEST_F(ScrubCleanTest, TheShowerLeftFreeClosesItsTaskOnlyOnce) {
    tool_tests::ToolScene scene;
    scene.load(taskJson("DandruffManager", "shower",
                        tool("ShowerShampoRemoveDrag", {{"shampoFoam", "#a"}, {"dandruff", "#b"}}), surfaces(2),
                        {{"shampo", "#a"}, {"dandruff", "#b"}}));
    scene.run(0.6f);
    setAll(scene, {"a", "b"}, 0.95f);
    tapAndReturn(scene);
    scene.run(0.3f);
    // An assertion, because the rest makes sense only if the first closing has happened.
    ASSERT_EQ(scene.haptics("Selection"), 1);
    // The free shower's check passes again after any later release and asks again.
    scene.get<glowcare::DandruffManager>("Level/Task")->DandruffClear();
    // As long as the first closing needed, so a second one would have had time to report.
    scene.run(0.3f);
    EXPECT_EQ(scene.haptics("Selection"), 1) << "one closing: one success haptic";
    EXPECT_EQ(scene.reports(), 1);
}

TEST_F(ScrubCleanTest, TheGrinderShowsItsEmojiAsTheTaskCloses) {
    tool_tests::ToolScene scene;
    Json t = taskJson("GrinderController", "foam", tool("GrinderDrag", {{"scratchManager", "#a"}}), surfaces(1),
                      {{"emoji", "#emoji"}});
    // Added after taskJson has already used "#emoji". That works because both are in place before
    // the load.
    t["children"].push_back({{"id", "emoji"}, {"name", "emoji"}, {"active", false}});
    scene.load(t);
    scene.run(0.6f);
    EXPECT_FALSE(scene.object("Level/Task/emoji")->activeSelf());
    setAll(scene, {"a"}, 0.95f);
    tapAndReturn(scene);
    // Read right after the return, before the slide-out has had its time, so the emoji doesn't
    // wait for the report.
    EXPECT_TRUE(scene.object("Level/Task/emoji")->activeSelf());
    EXPECT_EQ(scene.haptics("Selection"), 1);
}

TEST_F(ScrubCleanTest, ScrubbingTheSurfaceWithTheSpongeCleansItAndTheSpongeShowsTheDirt) {
    tool_tests::ToolScene scene;
    scene.load(taskJson("DirtCleaner", "tool",
                        tool("DirtCleanerToolDrag", {{"scratchManager", "#a"}, {"dirtySprt", "#tool/Dirty"}}),
                        surfaces(1)));
    scene.run(0.6f);
    // Reaches the sprite that "dirtySprt" refers to as "#tool/Dirty".
    auto* dirty = scene.get<eng::SpriteRenderer>(std::string(kTool) + "/Dirty");
    auto* a = surface(scene, "a");
    scene.press(kTool);
    // The tip sits 0.4 above the tool; sweep it over the cover (1 x 1 at (-2, 4)) row by row.
    for (float y = 3.5f; y <= 4.55f; y += 0.15f)
        for (float x = -2.6f; x <= -1.4f; x += 0.1f) scene.moveFingerTo({x, y - 0.4f, 0});
    scene.release();
    // Over the 0.9 threshold by real strokes alone, with no setProgress, so the brush at the tip
    // has to reach nearly all of the cover.
    EXPECT_GT(a->erased(), 0.9f);
    // Compared before any more time runs, so the value comes from the drag. The small tolerance
    // allows for a last stroke the sprite has not yet followed.
    EXPECT_NEAR(dirty->color.a, a->erased(), 0.02f) << "the sponge's dirt followed the progress while dragging";
    scene.run(0.35f);
    EXPECT_FALSE(scene.get<DragTool>(kTool)->canDrag);
    scene.run(0.3f);
    EXPECT_EQ(scene.reports(), 1);
}

TEST_F(ScrubCleanTest, ProgressSpriteFollowsOnceMoreAfterTheReturn) {
    tool_tests::ToolScene scene;
    scene.load(taskJson("DirtCleaner", "tool",
                        tool("DirtCleanerToolDrag", {{"scratchManager", "#a"}, {"dirtySprt", "#tool/Dirty"}}),
                        surfaces(1)));
    scene.run(0.6f);
    auto* dirty = scene.get<eng::SpriteRenderer>(std::string(kTool) + "/Dirty");
    // Set without a drag, so the alpha of 0.5 has to come from the update after the return. It is
    // under 0.9, so the tool stays free for the second tap.
    surface(scene, "a")->setProgress(0.5f);
    tapAndReturn(scene);
    EXPECT_FLOAT_EQ(dirty->color.a, 0.5f);
    surface(scene, "a")->setProgress(0.95f);
    tapAndReturn(scene);
    // The wipe sets the surface to 1, so an update made after it would show 1 here instead of
    // 0.95.
    EXPECT_FLOAT_EQ(dirty->color.a, 0.95f) << "shown at the released progress; the wipe does not move it";
    EXPECT_EQ(surface(scene, "a")->erased(), 1.0f);
}

TEST_F(ScrubCleanTest, ControllersPrepareTheirSurfacesOnArrival) {
    tool_tests::ToolScene scene;
    scene.load(
        taskJson("Wiper", "wiper",
                 tool("WiperDrag", {{"shampoFoam", "#a"}, {"water", "#b"}, {"dust", "#c"}, {"audio", "#tool/Work"}}),
                 surfaces(3), {{"shampo", "#a"}, {"water", "#b"}, {"dust", "#c"}}));
    // The surfaces are changed between the load and the run because the controller prepares them
    // during the arrival.
    auto* dust = surface(scene, "c");
    dust->brushPoint = scene.object("Level/Task/a")->transform();  // the wiper must copy the dust's brush
    // A texture made only for this surface, so finding the same pointer on the other two proves it
    // was copied.
    dust->eraseTexture = std::make_shared<eng::Sprite>(std::make_shared<eng::Image>(8, 8, 0xFFFFFFFFu));
    // Only the two surfaces the wiper lays are filled. The dust surface serves as the pattern for
    // their brush.
    for (const char* id : {"a", "b"}) surface(scene, id)->fillInstantly();
    scene.run(0.6f);
    auto* sound = scene.get<eng::AudioSource>(std::string(kTool) + "/Work");
    for (const char* id : {"a", "b"}) {
        SCOPED_TRACE(id);
        ScratchSurface* s = surface(scene, id);
        EXPECT_EQ(s->erased(), 0.0f) << "laid whole";
        EXPECT_EQ(s->brushPoint, dust->brushPoint);
        EXPECT_EQ(s->brushScale, eng::Vec2(2.5f, 2.5f));
        EXPECT_EQ(s->eraseTexture, dust->eraseTexture);
        EXPECT_EQ(s->scrubSound, sound);
    }
    // Started by hand, so that the release has a playing sound to stop.
    sound->Play();
    scene.tap(kTool);
    EXPECT_FALSE(sound->isPlaying()) << "the wiper's release stops the scrub sound it lends the surfaces";
}

TEST_F(ScrubCleanTest, ShavingLaysTheFoamOverTheStubbleSoOneStrokeShavesBoth) {
    tool_tests::ToolScene scene;
    Json t =
        taskJson("ShavingManager", "razorTool", tool("ShavingRazor", {{"shavingFoam", "#a"}, {"beardHairs", "#b"}}),
                 surfaces(2), {{"foamCard", "#a"}, {"beardHairs", "#b"}});
    t["children"][0]["components"][1]["brushPoint"] = "";
    // Only the beard gets the sound, so the foam can have it only by taking it over on arrival.
    // The index relies on the order of components in surfaceJson.
    t["children"][1]["components"][1]["scrubSound"] = "#tool/Work";
    scene.load(t);
    surface(scene, "a")->fillInstantly();
    scene.run(0.6f);
    ScratchSurface* foam = surface(scene, "a");
    ScratchSurface* beard = surface(scene, "b");
    EXPECT_EQ(foam->erased(), 0.0f);
    // With a shared brush point both surfaces are brushed at the same place, which is what lets
    // one stroke work on the two.
    EXPECT_EQ(foam->brushPoint, beard->brushPoint);
    EXPECT_EQ(foam->scrubSound, beard->scrubSound);
}

TEST_F(ScrubCleanTest, DustClimbsTheNozzleWithTheProgress) {
    tool_tests::ToolScene scene;
    scene.load(
        taskJson("DustSucker", "foam",
                 tool("DustSuckerDrag",
                      {{"scratchManager", "#a"}, {"dust", "#tool/Dirty"}, {"dustInitPos", -1}, {"dustDestPos", 1}}),
                 surfaces(1)));
    scene.run(0.6f);
    surface(scene, "a")->setProgress(0.25f);
    scene.press(kTool);
    scene.moveFingerTo(kDest + Vec3(0.1f, 0, 0));
    // The height runs from dustInitPos to dustDestPos with the progress: -1 + 0.25 * (1 - -1) =
    // -0.5.
    EXPECT_FLOAT_EQ(scene.object(std::string(kTool) + "/Dirty")->transform()->localPosition().y, -0.5f);
    // Ends the press, so the scene isn't torn down in the middle of a drag.
    scene.release();
}

TEST_F(ScrubCleanTest, CottonBudCleansOneSpotPerReleaseAndTurnsForTheSecond) {
    tool_tests::ToolScene scene;
    // The first spot is "dirt1" on surface a and the second "dirt2" on b, and only the first end
    // of the bud is given a dirt sprite.
    Json t = taskJson("DoubleDirtRemover", "cottonBud",
                      tool("CottonBudDrag", {{"dirt1", "#a"}, {"dirt2", "#b"}, {"dirtyBud1", "#tool/Dirty"}}),
                      surfaces(2), {{"tutorial", "#hand"}});
    t["children"].push_back({{"id", "hand"}, {"name", "hand"}, {"active", false}});
    scene.load(t);
    scene.run(0.6f);
    auto* bud = scene.get<glowcare::CottonBudDrag>(kTool);
    ScratchSurface* a = surface(scene, "a");
    ScratchSurface* b = surface(scene, "b");
    EXPECT_TRUE(scene.object("Level/Task/hand")->activeSelf()) << "the tutorial shows on arrival";
    EXPECT_TRUE(bud->onDirt1);
    // Inactive, not just ignored, so it can't be brushed while the first spot is being worked on.
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "the second spot waits";

    // With both spots past the mark, one release could finish the two at once. The checks below
    // show that it finishes only the first.
    b->setProgress(0.95f);  // as if already scrubbed
    a->setProgress(0.95f);
    scene.tap(kTool);
    scene.run(0.35f);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_TRUE(bud->onDirt2);
    EXPECT_TRUE(bud->canDrag) << "finishing the first spot never finishes the task";
    // Gives the bud time to complete its turn before the angle is read.
    scene.run(0.3f);
    EXPECT_FLOAT_EQ(scene.get<eng::SpriteRenderer>(std::string(kTool) + "/Dirty")->color.a, 0.95f);
    // The difference is taken as an angle, so a reading of -160 counts as equal to 200.
    EXPECT_NEAR(std::fabs(eng::deltaAngle(bud->transform()->eulerZ(), 200)), 0, 0.01f)
        << "turned to show the clean end";
    EXPECT_EQ(scene.reports(), 0);

    // The second spot was already at 0.95, so this one release finishes it and with it the task.
    scene.tap(kTool);
    scene.run(0.35f);
    EXPECT_FALSE(bud->canDrag);
    EXPECT_EQ(b->erased(), 1.0f);
    EXPECT_FALSE(scene.object("Level/Task/hand")->activeSelf());
    scene.run(0.3f);
    EXPECT_EQ(scene.reports(), 1);
}

TEST_F(ScrubCleanTest, TrimmedHairStrandIsGoneTwoAndAHalfSecondsAfterTheFirstTouch) {
    tool_tests::ToolScene scene;
    // The strand names itself as "parent", and its clippings "fx" start inactive until the touch
    // shows them.
    Json strand = {
        {"id", "strand"},
        {"name", "strand"},
        {"position", {0, 0}},
        {"components",
         {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {0.5, 0.5}}},
          {{"type", "HairInteractor"}, {"hairFx", "#fx"}, {"parent", "#strand"}}}},
        {"children",
         {{{"id", "fx"},
           {"name", "fx"},
           {"active", false},
           {"children",
            {{{"name", "bit"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}}}}}}}}}}};
    // At x 5 it is clear of the strand, whose collider reaches only 0.25 from the origin. The tag
    // is what marks it as a trimmer.
    Json trimmer = {{"id", "trimmer"},
                    {"name", "trimmer"},
                    {"tag", "Trimmer"},
                    {"position", {5, 0}},
                    {"components", {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {0.3, 0.3}}}}}};
    // The task has no controller here, since the strand lives on its own at the top of the scene.
    scene.load({{"id", "task"}, {"name", "Task"}}, Json::array({strand, trimmer}));
    auto* hair = scene.get<glowcare::HairInteractor>("strand");
    eng::Transform* trimmerAt = scene.object("trimmer")->transform();

    trimmerAt->setPosition({0, 0, 0});
    // Contact may take a few physics steps. The loop stops at the first one that trims, so the
    // times below count from the touch, and it gives up after ten.
    int frames = 0;
    while (!hair->isTrimmed && frames++ < 10) scene.tw.step();
    ASSERT_TRUE(hair->isTrimmed);
    EXPECT_TRUE(scene.object("strand/fx")->activeSelf());
    auto* bit = scene.get<eng::SpriteRenderer>("strand/fx/bit");
    scene.run(1.0f);
    // Half of the 2 s has passed, so the alpha must be about 1 - 1/2 = 0.5.
    EXPECT_NEAR(bit->color.a, 0.5f, 0.02f) << "the clippings fade out linearly over 2 s";
    trimmerAt->setPosition({5, 0, 0});
    scene.run(0.2f);
    trimmerAt->setPosition({0, 0, 0});  // a second touch does not extend its life
    // Now 2.35 s after the first touch, so the strand must still be there. The second touch came
    // at 1.2 s and would have moved the end to about 3.7 s.
    scene.run(1.15f);
    ASSERT_NE(scene.object("strand"), nullptr);
    // Takes the time to 2.55 s, just past the end. The hair and bit pointers must not be used
    // after this.
    scene.run(0.2f);
    EXPECT_EQ(scene.object("strand"), nullptr);
}

}  // namespace
