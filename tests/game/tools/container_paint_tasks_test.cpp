// Container paint tools: the tool hops out of its container when it arrives and rests where it
// hovers; it paints like a paint-on tool (strictly below its threshold, after a return); once done
// it goes back into the container and the controller closes its own way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/tools/container_paint_tools.h"
#include "game/tools/tool_scene.h"

namespace {

using eng::Json;
using eng::ScratchSurface;
using glowcare::DragTool;

// The tool is a child of the jar, so the hop heights and home positions in the table below are
// local to the jar and not world positions.
constexpr const char* kStick = "Level/Task/jar/stick";
constexpr const char* kSurface = "Level/Task/paint";
constexpr const char* kLayer = "Level/Task/layer";

// One row per tool. The controllers name their references differently, so the JSON keys are part
// of the row, and memberTask can build the same scene for each of them.
struct Member {
    const char* name;
    const char* controller;
    const char* holderKey;
    const char* toolKey;  // the controller's reference to its tool
    const char* tool;
    const char* controllerKey;
    const char* layerKey;
    float threshold;
    float outY, outDegrees, homeY;
    float closeSeconds;  // from the tool's arrival home to the report
    Json toolExtra = Json::object();
    Json controllerExtra = Json::object();
};

// The expected values must agree with the extra fields of the same row: the balm's outY 3,
// outDegrees -60 and homeY 1 repeat its jumpY, rotateZ and initJumpY. Rows without extras get
// empty objects, which change nothing when merged. The order matters too, since a test below takes
// the balm by its index.
std::vector<Member> members() {
    return {
        {"Acne", "AcneCreamManager", "acneCreamBoxParent", "stickDrag", "AcneToolDrag", "acneController", "acneLayer",
         0.1f, 4, -80, 2.25f, 1.0f + 0.25f + 0.25f},
        {"Balm",
         "BalmController",
         "balmBox",
         "balmTool",
         "BalmToolDrag",
         "balmController",
         "balmLayer",
         0.15f,
         3,
         -60,
         1,
         2.1f,
         {{"jumpY", 3}, {"rotateZ", -60}, {"initJumpY", 1}, {"initRotateZ", 0}},
         {{"afterBalm", "#after"}}},
        {"Polish", "NailShinerController", "polishParent", "shinerDrag", "NailShinerDrag", "nailController", "shine",
         0.2f, 2, -165, 0, 0.25f},
    };
}

// The id serves "#..." references and the name serves path lookups, so both are set to the same
// word.
Json sprite(const std::string& id, bool active = true) {
    return {{"id", id},
            {"name", id},
            {"active", active},
            {"components", {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}}}}};
}

Json memberTask(const Member& m) {
    Json surface = tool_tests::surfaceJson("paint", {-2, 4}, "#stick/Tip");
    // This relies on surfaceJson listing the component that takes the mode as its second one. A
    // change of order there would set the field on the wrong component.
    surface["components"][1]["mode"] = 1;
    Json tool = {{"type", m.tool}, {m.controllerKey, "#task"}, {"scratchManager", "#paint"}};
    tool.update(m.toolExtra);
    Json jar = {{"id", "jar"},
                {"name", "jar"},
                {"position", {6, -3}},
                {"components", {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}}}},
                {"children", {tool_tests::toolJson("stick", {0, 0}, tool)}}};
    // The tool refers to the controller as "#task" and the controller refers back to the tool as
    // "#stick", while both share the one surface "#paint". The row's names supply the keys.
    Json c = {{"type", m.controller},       {"tasksManager", "#level"}, {m.holderKey, "#jar"}, {m.toolKey, "#stick"},
              {"scratchManager", "#paint"}, {m.layerKey, "#layer"},     {"destPos", {2, -3}},  {"emoji", "#emoji"}};
    c.update(m.controllerExtra);
    return {{"id", "task"},
            {"name", "Task"},
            {"components", {c}},
            {"children", {surface, sprite("layer"), sprite("after", false), sprite("emoji", false), jar}}};
}

TEST(ContainerPaintTest, TheToolHopsOutPaintsAndGoesBackIntoItsContainer) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        // A fresh scene for every row, so reports and haptics start from zero each time.
        tool_tests::ToolScene scene;
        scene.load(memberTask(m));
        EXPECT_EQ(scene.get<eng::SpriteRenderer>(kLayer)->color.a, 0.0f);
        scene.run(0.5f + 0.6f);
        auto* tool = scene.get<DragTool>(kStick);
        auto* surface = scene.get<ScratchSurface>(kSurface);
        eng::Transform* t = tool->transform();
        EXPECT_NEAR(t->localPosition().y, m.outY, 1e-4f) << "hopped out of the container";
        // The angle is compared with its sign, -80 for the acne tool, and not as its equal of 280.
        EXPECT_NEAR(t->localEulerZ(), m.outDegrees, 1e-3f);
        EXPECT_NEAR(tool->Pos.y, m.outY, 1e-4f) << "rests where it hovers";
        // The reading starts at 1 and has to fall for the task to finish. With the acne threshold
        // of 0.1, a value of 0.1 is refused and 0.099 is accepted.
        EXPECT_EQ(surface->erased(), 1.0f);

        scene.tap(kStick);
        scene.run(0.35f);
        EXPECT_TRUE(tool->canDrag) << "released with nothing painted: only back to its rest point";
        EXPECT_NEAR(t->localPosition().y, m.outY, 1e-4f);
        // The progress is set directly instead of being painted stroke by stroke, so the value can
        // sit exactly on the threshold.
        surface->setProgress(m.threshold);
        scene.tap(kStick);
        scene.run(0.35f);
        EXPECT_TRUE(tool->canDrag) << "exactly the threshold is not enough";

        surface->setProgress(m.threshold - 0.001f);
        scene.tap(kStick);
        // By now the tool is locked and the paint filled in, but it still needs the next 0.25 s to
        // get back into its container.
        scene.run(0.32f);
        EXPECT_FALSE(tool->canDrag);
        EXPECT_EQ(surface->mask().visibility(50, 50), 255) << "the paint shows whole";
        scene.run(0.25f);
        EXPECT_NEAR(t->localPosition().y, m.homeY, 1e-4f) << "back in the container";
        EXPECT_EQ(scene.reports(), 0);
        // The wait counts from the arrival home and differs by row: 1.5 s for the acne tool and
        // 0.25 s for the polish, plus 0.2 s of slack. No report may come before it, as the check
        // above shows.
        scene.run(m.closeSeconds + 0.2f);
        EXPECT_EQ(scene.reports(), 1);
        // There were three taps but only one pulse, so a release that does not finish the task
        // adds no further one.
        EXPECT_EQ(scene.haptics("Selection"), 1);
        EXPECT_EQ(scene.object("Level/Task/emoji")->activeSelf(), std::string(m.name) == "Acne")
            << "only the acne task shows its emoji without showEmoji";
    }
}

TEST(ContainerPaintTest, TheBalmDissolvesIntoTheHealedLookAndEndsAtZero) {
    Member m = members()[1];
    tool_tests::ToolScene scene;
    scene.load(memberTask(m));
    scene.run(1.1f);
    // 0.05 is well under the balm's threshold of 0.15, so a single tap finishes the task.
    scene.get<ScratchSurface>(kSurface)->setProgress(0.05f);
    scene.tap(kStick);
    // Stops in the middle of the dissolve, while the balm is still partly visible.
    scene.run(0.6f + 1.0f);
    auto* balm = scene.get<eng::SpriteRenderer>(kLayer);
    auto* after = scene.get<eng::SpriteRenderer>("Level/Task/after");
    EXPECT_TRUE(after->gameObject()->activeSelf());
    EXPECT_GT(balm->color.a, 0.0f);
    // The two opacities add up to 1 at every moment sampled here, so the healed look comes in
    // exactly as fast as the balm goes.
    EXPECT_NEAR(after->color.a, 1 - balm->color.a, 1e-5f);
    scene.run(1.5f);
    // The comparison is exact on purpose: a fade that overshot would leave a small negative
    // opacity, and one that stopped early would leave a trace of balm.
    EXPECT_EQ(balm->color.a, 0.0f) << "the clamp stops the balm at exactly 0";
    EXPECT_EQ(after->color.a, 1.0f);
    EXPECT_EQ(scene.reports(), 1);
}

}  // namespace
