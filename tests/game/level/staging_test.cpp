// The staging components of level templates: zoom, closing look, lamp reset, final look, sparkles
// and the timed switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_surface.h"
#include "game/level/level_tasks_manager.h"
#include "game/level/staging_effects.h"
#include "game/level/staging_tasks.h"
#include "game/shell/ad_constants.h"
#include "support/test_world.h"

namespace {

using glowcare::AdConstants;

// Loads small scenes written as JSON, lets time pass and checks what the staging components
// switched, moved or faded. Tests of components that report to a LevelTasksManager build their
// scene with level(), where the component sits on the only task, and read currentTaskIndex: 0
// before the report, 1 after it. The timing checks come in pairs, one shortly before the expected
// moment and one shortly after, so both an early and a late change fail. The sparkle and
// timed-switch tests load scenes of their own without a task list.
class StagingTest : public testing::Test {
protected:
    // AdConstants is static and outlives a test, and completeImgIndex is changed below. Resetting
    // on both sides keeps a value from leaking in from another test or out to the next one.
    StagingTest() { AdConstants::ResetToDefaults(); }
    ~StagingTest() override { AdConstants::ResetToDefaults(); }
    // The second argument lets the lookup reach inactive objects, which the checks need for things
    // that are hidden or not shown yet. active() uses the result at once, so its path has to name
    // an object of the scene.
    eng::GameObject* find(const std::string& path) { return tw.world().Find(path, true); }
    bool active(const std::string& path) { return find(path)->activeInHierarchy(); }
    glowcare::LevelTasksManager& tasks() { return *tw.world().FindObjectOfType<glowcare::LevelTasksManager>(true); }
    /// A level whose only task is `task` (one object's JSON, id "task"), with `extra` objects beside it.
    void level(const std::string& task, const std::string& extra = "") {
        // The manager refers to its task as "#task", so the JSON passed in must carry that id. The
        // comma is added only when there are extra objects, as JSON allows none after the last
        // element.
        tw.loadSceneJson(R"({"version": 1, "objects": [
            {"name": "Camera", "components": [{"type": "Camera"}]},
            {"id": "level", "name": "Level", "components": [{"type": "LevelTasksManager", "AllTasks": ["#task"]}],
             "children": [)" +
                         task + (extra.empty() ? "" : ", " + extra) + "]}]}");
        tw.step();
    }
    testing_support::TestWorld tw;
    eng::LogCapture log;
};

TEST_F(StagingTest, CameraModifierZoomsInForItsTaskAndBackOut) {
    level(R"({"id": "task", "name": "Task", "components": [
        {"type": "CameraModifier", "camDesPos": [1, 2, 0], "camTargetSize": 5}]},
        {"id": "next", "name": "Next"})");
    auto* camera = eng::Camera::main();
    // At 0.25 s the zoom must still be under way, and by 0.55 s it must have reached size 5
    // exactly.
    tw.run(0.25f);
    EXPECT_GT(camera->orthographicSize, 5.1f);
    tw.run(0.3f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 1);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 2);
    // Switching the task off is what starts the way back to size 9.6 and x = 0; it gets the same
    // 0.55 s.
    find("Level/Task")->SetActive(false);
    tw.run(0.55f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9.6f);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 0);
}

TEST_F(StagingTest, LevelEndingShowsTheChosenLookThenReports) {
    // The three looks have indices 0 to 2, so the choices are the first, the last and one past the
    // end. The choice is set before the scene is loaded.
    for (int choice : {0, 2, 9}) {
        AdConstants::completeImgIndex = choice;
        level(R"({"id": "task", "name": "Ending", "components": [{"type": "LevelEnding", "tasksManager": "#level",
                   "zoomedGirl": "#zoom", "otherSprites": "#others", "fullGirl": ["#g0", "#g1", "#g2"]}]})",
              R"({"id": "zoom", "name": "Zoom"}, {"id": "others", "name": "Others"},
                 {"id": "g0", "name": "G0", "active": false}, {"id": "g1", "name": "G1", "active": false},
                 {"id": "g2", "name": "G2", "active": false})");
        tw.run(1.9f);
        EXPECT_TRUE(active("Level/Zoom")) << choice;
        tw.run(0.2f);
        const int shown = choice == 2 ? 2 : 0;  // a choice outside the list shows the first look
        for (int g = 0; g < 3; ++g) EXPECT_EQ(active("Level/G" + std::to_string(g)), g == shown) << choice;
        EXPECT_FALSE(active("Level/Zoom"));
        EXPECT_FALSE(active("Level/Others"));
        // The look appeared between 1.9 and 2.1 s. This brings the total to 4.4 s with no report
        // yet, and the next 0.2 s must bring it.
        tw.run(2.3f);
        EXPECT_EQ(tasks().currentTaskIndex, 0);
        tw.run(0.2f);
        EXPECT_EQ(tasks().currentTaskIndex, 1) << choice;
    }
}

TEST_F(StagingTest, GenieLampResetsItsSurfacesAndReports) {
    level(
        R"({"id": "task", "name": "Lamp", "components": [{"type": "GenieLamp", "tasksManager": "#level",
               "scratchCards": ["#dirt"], "animDuration": 1.2}]})",
        R"({"id": "dirt", "name": "Dirt", "components": [{"type": "SpriteRenderer", "sprite": "art/overlays/dirt_nose"},
               {"type": "ScratchSurface"}]})");
    auto* dirt = find("Level/Dirt")->GetComponent<eng::ScratchSurface>();
    // The surface is worked on first; on an untouched one the zero expected below would prove
    // nothing about the lamp.
    dirt->fillInstantly();
    dirt->setProgress(1);
    tw.run(1.1f);
    EXPECT_EQ(tasks().currentTaskIndex, 0);
    tw.run(0.15f);
    EXPECT_EQ(tasks().currentTaskIndex, 1);
    EXPECT_FLOAT_EQ(dirt->erased(), 0) << "untouched again";
    // Two more frames make sure that the surface stays reset after the report.
    tw.step(2);
    EXPECT_FLOAT_EQ(dirt->erased(), 0);
}

TEST_F(StagingTest, FinalLookFadesTheNewFaceInAndReports) {
    level(
        R"({"id": "task", "name": "Look", "components": [{"type": "FinalLook", "taskManager": "#level",
               "smileyFace": "#smile", "oldBeard": "#oldBeard", "oldPoney": "#oldPoney", "newBeard": "#newBeard", "newPoney": "#newPoney"}]})",
        R"({"id": "smile", "name": "Smile", "active": false, "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0]}]},
             {"id": "oldBeard", "name": "OldBeard", "components": [{"type": "SpriteRenderer"}]},
             {"id": "oldPoney", "name": "OldPoney", "components": [{"type": "SpriteRenderer"}]},
             {"id": "newBeard", "name": "NewBeard", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0]}]},
             {"id": "newPoney", "name": "NewPoney", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0]}]})");
    EXPECT_TRUE(active("Level/Smile"));
    // The report is due between 1.4 and 1.55 s.
    tw.run(1.4f);
    EXPECT_EQ(tasks().currentTaskIndex, 0);
    tw.run(0.15f);
    EXPECT_EQ(tasks().currentTaskIndex, 1);
    EXPECT_FALSE(active("Level/OldBeard"));
    EXPECT_FALSE(active("Level/OldPoney"));
    // The new parts start with alpha 0 in the scene, so an alpha of 1 here means that the fade ran
    // to its end.
    EXPECT_FLOAT_EQ(find("Level/NewPoney")->GetComponent<eng::SpriteRenderer>()->color.a, 1);
    EXPECT_FLOAT_EQ(find("Level/Smile")->GetComponent<eng::SpriteRenderer>()->color.a, 1);
}

TEST_F(StagingTest, SparklesNeverRepeatAndCopeWithTooFewImages) {
    struct Case {
        int images;
        bool warns;
    };
    // Three images can vary; one or none cannot and must give a warning.
    for (const Case& c : {Case{3, false}, Case{1, true}, Case{0, true}}) {
        std::string list, children;
        // Builds the references and the child objects side by side. For three images the list
        // becomes "#s0", "#s1", "#s2", matching the ids s0 to s2.
        for (int i = 0; i < c.images; ++i) {
            list += (i ? ", " : "") + std::string("\"#s") + std::to_string(i) + "\"";
            children += (i ? ", " : "") + std::string(R"({"id": "s)") + std::to_string(i) + R"(", "name": "S)" +
                        std::to_string(i) + R"(", "components": [{"type": "UIImage"}]})";
        }
        // The log is shared by the three cases, so a warning left from one would count for the
        // next.
        log.clear();
        tw.loadSceneJson(R"({"version": 1, "objects": [{"name": "Canvas", "components": [{"type": "Canvas"},
            {"type": "Sparkles", "sparkles": [)" +
                         list + "]}], \"children\": [" + children + "]}]}");
        tw.step();
        std::vector<bool> was(static_cast<std::size_t>(c.images), false);
        std::vector<int> shown;  // each image as it appears
        for (int frame = 0; frame < 60 * 40; ++frame) {
            tw.step();
            for (int i = 0; i < c.images; ++i) {
                const bool now = find("Canvas/S" + std::to_string(i))->activeSelf();
                // Only the change from hidden to shown is recorded, so an image that stays up for
                // many frames counts once.
                if (now && !was[static_cast<std::size_t>(i)]) shown.push_back(i);
                was[static_cast<std::size_t>(i)] = now;
            }
        }
        EXPECT_EQ(log.contains(eng::LogLevel::Warning, "it needs two or more to vary them"), c.warns) << c.images;
        // A single image must still keep appearing despite the warning, while an empty list must
        // get through all 2400 frames without showing anything.
        EXPECT_EQ(shown.size() > 5, c.images > 0) << c.images;
        if (c.images == 3) {
            // adjacent_find returns the end when no two neighbours are equal: 0, 1, 0, 2 passes
            // and 0, 1, 1 does not.
            EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end()) << "never the same twice in a row";
            EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 3u);
        }
    }
}

TEST_F(StagingTest, TimedSwitchesActAtTheirMoment) {
    tw.loadSceneJson(R"({"version": 1, "objects": [
        {"id": "emoji", "name": "Emoji"},
        {"name": "Emojies", "components": [{"type": "EmojiesHandler", "emoji": "#emoji", "timeTillShow": 1.5}]},
        {"id": "anim", "name": "Anim", "components": [{"type": "Animator"}]},
        {"name": "Freeze", "components": [{"type": "AnimatorManipulator", "anim": "#anim", "animTime": 1}]},
        {"id": "a", "name": "A"},
        {"name": "Switch", "components": [{"type": "SpriteDeactivation", "sprites": ["#a"], "val": false}]},
        {"id": "intro", "name": "Intro", "components": [{"type": "LevelIntro", "introObj": "#intro"}]},
        {"id": "extra", "name": "Extra", "active": false, "components": [{"type": "AdditionalTask", "addition": [
            {"target": "#intro", "component": "LevelIntro", "method": "OnIntroComplete"}]}]}]})");
    tw.step();
    EXPECT_FALSE(active("A")) << "SpriteDeactivation on enable";
    // The clock stands at about 0.9, 1.1 and 1.6 s after these three runs, which puts the freeze
    // at 1 s and the hiding at 1.5 s each between two checks.
    tw.run(0.9f);
    EXPECT_TRUE(find("Anim")->GetComponent<eng::Animator>()->enabled());
    tw.run(0.2f);
    EXPECT_FALSE(find("Anim")->GetComponent<eng::Animator>()->enabled()) << "frozen after animTime";
    EXPECT_TRUE(active("Emoji"));
    tw.run(0.5f);
    EXPECT_FALSE(active("Emoji")) << "hidden after timeTillShow";
    EXPECT_TRUE(active("Intro"));
    // No frame runs before the next check, so the event has to be raised during the activation
    // itself.
    find("Extra")->SetActive(true);
    EXPECT_FALSE(active("Intro")) << "the additional task raised its event";
}

}  // namespace
