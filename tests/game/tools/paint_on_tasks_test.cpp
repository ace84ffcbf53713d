// Paint-on tasks: the Restore-mode surface starts erased with progress 1, paint brings it back, the
// check runs only after the release and is strict, a met check shows the paint whole, and each
// member closes its own way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/tools/paint_on_tools.h"
#include "game/tools/tool_scene.h"

namespace {

using eng::Json;
using eng::ScratchSurface;
using glowcare::DragTool;
using tool_tests::kTool;
using tool_tests::taskJson;

// The path ends in the name that paintSurface gives its object, and the layer's in the name
// memberTask gives its sprite, so a rename there must be repeated here.
constexpr const char* kSurface = "Level/Task/paint";
constexpr const char* kLayer = "Level/Task/layer";

/// A Restore-mode surface above the tool, brushed at its tip.
Json paintSurface() {
    Json s = tool_tests::surfaceJson("paint", {-2, 4}, "#tool/Tip");
    // The surface's own settings sit at index 1 of the components that surfaceJson builds, so a
    // change of component order there would put the mode on the wrong one.
    s["components"][1]["mode"] = 1;
    return s;
}

/// A sprite object; a tinted one starts reddish.
Json sprite(const std::string& id, bool tinted = false) {
    Json c = {{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}};
    if (tinted) c["color"] = {1, 0.2, 0.2, 1};
    return {{"id", id}, {"name", id}, {"components", {c}}};
}

// One controller and tool pair, with the JSON keys under which each refers to the other and to the
// painted layer. The table in members() fills the fields by position, so their order matters.
struct Member {
    const char* controller;
    const char* holderKey;
    const char* tool;
    const char* controllerKey;
    const char* layerKey;
    float threshold;
    // Further controller fields. The table leaves them empty, and a single test sets them on its
    // own copy of a member.
    Json extra = Json::object();
};

// Tests pick members by index: 0 is the ulcer, 1 the serum and 2 the makeup, so new rows belong at
// the end. ShowerManager has two rows because two different tools work with it.
std::vector<Member> members() {
    return {
        {"UlcerRemover", "creamTool", "UlcerCreamDrag", "ulcerController", "creamLayer", 0.2f},
        {"SerumController", "serumTool", "SerumStoneDrag", "serumController", "serumLayer", 0.15f},
        {"MakeupManager", "makeupTool", "MakeupToolDrag", "manager", "makeupLayer", 0.2f},
        {"MulMakeupManager", "makeupTool", "MulMakeupKitDrag", "manager", "makeupLayer", 0.2f},
        {"SprayController", "spray", "SprayDrag", "sprayController", "waterFx", 0.2f},
        {"ShowerManager", "shower", "ShowerDrag", "showerManager", "waterFx", 0.2f},
        {"ShowerManager", "shower", "DetergentDrag", "showerManager", "waterFx", 0.2f},
        {"ShavingFoam", "spray", "ShavingFoamDrag", "foamController", "shaveFoam", 0.2f},
    };
}

Json memberTask(const Member& m, Json extraChildren = Json::array()) {
    Json controllerExtra = {{"scratchManager", "#paint"}, {m.layerKey, "#layer"}};
    // Merged last, so a test's extra fields win over the common ones when the keys are equal.
    controllerExtra.update(m.extra);
    Json children = {paintSurface(), sprite("layer")};
    // References such as "#ulcer" in the extra fields need an object with that id here.
    for (auto& c : extraChildren) children.push_back(c);
    return taskJson(m.controller, m.holderKey,
                    {{"type", m.tool}, {m.controllerKey, "#task"}, {"scratchManager", "#paint"}}, children,
                    controllerExtra);
}

class PaintOnTest : public ::testing::Test {
protected:
    // The 0.35 s covers the tool's way back and the check that follows it. The threshold test
    // narrows that moment down to between 0.2 s and 0.35 s after the tap.
    void tapAndReturn(tool_tests::ToolScene& scene) {
        scene.tap(kTool);
        scene.run(0.35f);
    }
};

TEST_F(PaintOnTest, EveryMemberPreparesItsSurfaceAndChecksStrictlyBelowItsThresholdAfterTheReturn) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.tool);
        tool_tests::ToolScene scene;
        scene.load(memberTask(m));
        auto* layer = scene.get<eng::SpriteRenderer>(kLayer);
        // Read before any time has run, so this is the state the load itself leaves.
        EXPECT_EQ(layer->color.a, 0.0f) << "hidden while the holder comes in";
        scene.run(0.6f);
        auto* surface = scene.get<ScratchSurface>(kSurface);
        auto* tool = scene.get<DragTool>(kTool);
        EXPECT_EQ(surface->erased(), 1.0f) << "the paint starts fully erased";
        EXPECT_EQ(layer->color, (eng::Color{1, 1, 1, 1}));

        // Completion needs progress below the threshold, so an untouched surface at 1 must not
        // pass.
        tapAndReturn(scene);
        EXPECT_TRUE(tool->canDrag) << "a tap right after the arrival sees progress 1";
        // The very same float is set and compared, so a check with "less or equal" would lock the
        // tool here.
        surface->setProgress(m.threshold);
        tapAndReturn(scene);
        EXPECT_TRUE(tool->canDrag) << "exactly the threshold is not enough";

        // For the serum this is 0.149 against 0.15, just enough to pass.
        surface->setProgress(m.threshold - 0.001f);
        scene.tap(kTool);
        scene.run(0.2f);
        EXPECT_TRUE(tool->canDrag) << "no check before the return has landed";
        scene.run(0.15f);
        EXPECT_FALSE(tool->canDrag);
        // The progress was only just under the threshold, so the 0 comes from the completion and
        // not from the paint.
        EXPECT_EQ(surface->erased(), 0.0f);
        EXPECT_EQ(surface->mask().visibility(50, 50), 255) << "the paint shows whole";
        // Long enough for the members that report after a fade, and exactly one report shows that
        // the slide-out adds none of its own.
        scene.run(1.5f);
        EXPECT_EQ(scene.reports(), 1);
    }
}

TEST_F(PaintOnTest, PaintingBringsThePaintBackAndTheCheckWaitsForTheRelease) {
    tool_tests::ToolScene scene;
    scene.load(memberTask(members()[0]));
    scene.run(0.6f);
    auto* surface = scene.get<ScratchSurface>(kSurface);
    auto* tool = scene.get<DragTool>(kTool);
    scene.press(kTool);
    float last = surface->erased();
    // The tip sits 0.4 above the tool; sweep it over the cover (1 x 1 at (-2, 4)) row by row.
    for (float y = 3.5f; y <= 4.55f; y += 0.15f) {
        // The finger is aimed 0.4 below the wanted brush point. Each row runs from -2.6 to -1.4,
        // which is 0.1 past both edges of the cover.
        for (float x = -2.6f; x <= -1.4f; x += 0.1f) scene.moveFingerTo({x, y - 0.4f, 0});
        // Equality is allowed because a row may add no new paint.
        EXPECT_LE(surface->erased(), last) << "painting only lowers the progress";
        last = surface->erased();
    }
    // 0.2 is the threshold of members()[0], so from here only the missing release holds the check
    // back.
    EXPECT_LT(surface->erased(), 0.2f);
    scene.run(0.5f);
    EXPECT_TRUE(tool->canDrag) << "held: no check however well painted";
    scene.release();
    scene.run(0.35f);
    EXPECT_FALSE(tool->canDrag);
    EXPECT_EQ(surface->erased(), 0.0f);
}

TEST_F(PaintOnTest, TheUlcerFadesWithTheCreamAndTheFadeReports) {
    tool_tests::ToolScene scene;
    Member m = members()[0];
    // The ulcer starts reddish, so the later match with the cream's colour can't come about by
    // chance.
    m.extra = {{"ulcer", "#ulcer"}};
    scene.load(memberTask(m, {sprite("ulcer", true)}));
    scene.run(0.6f);
    scene.get<ScratchSurface>(kSurface)->setProgress(0.1f);
    tapAndReturn(scene);
    EXPECT_EQ(scene.haptics("Selection"), 1) << "haptic at completion";
    // With the 0.35 s before it, this lands in the middle of the fade, where both alphas lie
    // strictly between 0 and 1.
    scene.run(0.55f);
    EXPECT_EQ(scene.reports(), 0) << "the slide-out has ended but reports nothing";
    auto* ulcer = scene.get<eng::SpriteRenderer>("Level/Task/ulcer");
    auto* cream = scene.get<eng::SpriteRenderer>(kLayer);
    EXPECT_EQ(ulcer->color, cream->color) << "the ulcer takes the cream's white with the fading alpha";
    EXPECT_GT(cream->color.a, 0.0f);
    EXPECT_LT(cream->color.a, 1.0f);
    scene.run(0.6f);
    EXPECT_EQ(scene.reports(), 1);
    EXPECT_LE(cream->color.a, 0.0f);
}

TEST_F(PaintOnTest, TheSerumHealsTheNavelAndGivesItsHapticOnlyAtTheEndOfTheFade) {
    tool_tests::ToolScene scene;
    Member m = members()[1];
    m.extra = {{"wound", "#wound"}, {"finalBellyButton", "#navel"}};
    Json navel = sprite("navel");
    // The navel starts invisible, so its alpha can rise as the serum's falls: at a serum alpha of
    // 0.3 it must be 0.7.
    navel["components"][0]["color"] = {1, 1, 1, 0};
    scene.load(memberTask(m, {sprite("wound", true), navel}));
    scene.run(0.6f);
    scene.get<ScratchSurface>(kSurface)->setProgress(0.1f);
    tapAndReturn(scene);
    scene.run(0.5f);
    auto* serum = scene.get<eng::SpriteRenderer>(kLayer);
    // Unlike the ulcer task, which gives its haptic at completion, this one is still silent
    // halfway through the fade.
    EXPECT_EQ(scene.haptics("Selection"), 0);
    EXPECT_NEAR(scene.get<eng::SpriteRenderer>("Level/Task/navel")->color.a, 1 - serum->color.a, 1e-5f);
    scene.run(0.7f);
    EXPECT_EQ(scene.haptics("Selection"), 1);
    EXPECT_EQ(scene.reports(), 1);
}

TEST_F(PaintOnTest, MakeupRaisesItsAdditionalTaskAndClosesWithoutHaptic) {
    tool_tests::ToolScene scene;
    Member m = members()[2];
    m.extra = {{"hint", "#hint"}};
    Json hint = {{"id", "hint"}, {"name", "hint"}, {"active", false}};
    scene.load(memberTask(m, {hint}));
    scene.run(0.6f);
    EXPECT_TRUE(scene.object("Level/Task/hint")->activeSelf()) << "the hint shows on arrival";
    int raised = 0;
    // The listener has to be in place before the tap, because the event is raised at completion.
    scene.get<glowcare::MakeupManager>("Level/Task")->additionalTask.AddListener([&] { ++raised; });
    scene.get<ScratchSurface>(kSurface)->setProgress(0.1f);
    tapAndReturn(scene);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(scene.object("Level/Task/hint")->activeSelf());
    // A slide-out is all that is left to wait for, so 0.3 s is enough where the fading members
    // need more.
    scene.run(0.3f);
    EXPECT_EQ(scene.reports(), 1);
    EXPECT_EQ(scene.haptics("Selection"), 0);
}

}  // namespace
