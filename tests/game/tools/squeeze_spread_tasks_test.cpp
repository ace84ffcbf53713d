// Squeeze-and-spread tasks: each spot takes its blob once, the tube is taken home and locked only
// after the last, the spreader comes in and paints (or, the foundation sponge, rubs) with the strict
// check after each release, and the closing fades what the product treated.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/tools/squeeze_spread_tools.h"
#include "game/tools/tool_scene.h"

namespace {

using eng::Json;
using eng::ScratchSurface;
using eng::Vec3;

constexpr const char* kTube = "Level/Task/tube";
constexpr const char* kApplier = "Level/Task/applier";
const Vec3 kTubeDest{2, -3, 0};
const Vec3 kApplierDest{-2, -3, 0};

Json trigger(float size) { return {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {size, size}}}; }

// Task children built here start visible unless told otherwise; the emoji passes false, so that
// finding it active later proves the controller switched it on.
Json sprite(const std::string& id, bool active = true) {
    return {{"id", id},
            {"name", id},
            {"active", active},
            {"components", {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}}}}};
}

/// A holder with its tool and a tagged tip 0.4 up.
Json holderTool(const std::string& id, Vec3 at, Json component, const std::string& tipTag) {
    // The tip carries its own trigger, separate from the holder's 0.6 collider, so a touch is
    // decided 0.4 above the holder's position. Tests that place a holder have to subtract that
    // offset.
    Json tip = {{"name", "Tip"}, {"position", {0, 0.4}}, {"components", {trigger(0.2f)}}};
    // An empty tag leaves the key out altogether, as for the applier, the sponge and the towel.
    if (!tipTag.empty()) tip["tag"] = tipTag;
    return {{"id", id},
            {"name", id},
            {"position", {at.x, at.y}},
            {"components",
             {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}},
              {{"type", "BoxCollider2D"}, {"size", {0.6, 0.6}}},
              std::move(component)}},
            {"children", {tip}}};
}

// The references are fixed by naming: the blob must come from blob() with the same id, and the
// task must contain objects with the ids "task" and "tube".
Json spot(const std::string& id, float x, const char* type) {
    return {
        {"id", id},
        {"name", id},
        {"position", {x, 1.5}},
        {"components",
         {trigger(0.3f),
          {{"type", type}, {"cream", "#" + id + "Blob"}, {"controller", "#task"}, {"dragTool", "#tube"}}}},
    };
}

/// The blob a spot shows: beside it, not under it, since the spot switches itself off. A trigger
/// tagged "Cream", so the applier can work it in.
Json blob(const std::string& id, float x) {
    return {{"id", id + "Blob"}, {"name", id + "Blob"},  {"tag", "Cream"},
            {"active", false},   {"position", {x, 1.5}}, {"components", {trigger(0.3f)}}};
}

Json creamingTask() {
    Json surface = tool_tests::surfaceJson("paint", {-2, 4}, "#applier/Tip");
    // Index 1 is the ScratchSurface entry, because surfaceJson lists the SpriteRenderer first.
    // Reordering the components there would put this setting on the wrong one.
    surface["components"][1]["mode"] = 1;
    Json controller = {{"type", "CreamingController"},
                       {"tasksManager", "#level"},
                       {"tubeDrag", "#tube"},
                       {"tubeToll", "#tube"},
                       {"t_destPos", {kTubeDest.x, kTubeDest.y}},
                       {"scratchManager", "#paint"},
                       {"creamLayer", "#layer"},
                       {"acne", "#acne"},
                       {"rashes", {"#rash"}},
                       {"creamTool", "#applier"},
                       {"cr_desPos", {kApplierDest.x, kApplierDest.y}},
                       {"emoji", "#emoji"}};
    Json children = {surface, sprite("layer"), sprite("acne"), sprite("rash"), sprite("emoji", false)};
    for (int i = 0; i < 4; ++i) {
        const std::string id = "s" + std::to_string(i);
        // Gives x = -1.5, -0.5, 0.5 and 1.5. The gap of 1.0 is far wider than the 0.25 reach of
        // tip and spot, so one squeeze cannot touch two neighbours.
        const float x = -1.5f + 1.0f * static_cast<float>(i);
        children.push_back(spot(id, x, "TubeInteractor"));
        children.push_back(blob(id, x));
    }
    children.push_back(holderTool("tube", {6, -3, 0}, {{"type", "TubeDrag"}, {"creaminController", "#task"}}, "Tube"));
    Json applier =
        holderTool("applier", {-6, -3, 0},
                   {{"type", "CreamApplierDrag"}, {"creamController", "#task"}, {"scratchManager", "#paint"}}, "");
    // Child 0 is the tip, the only child holderTool creates. The interactor has to sit beside the
    // tip's trigger, not on the holder, since the tip is what meets the blobs.
    applier["children"][0]["components"].push_back({{"type", "CreamInteractor"}});
    children.push_back(applier);
    // The id must stay "task": the level's task list, the spots and the tools all refer to it as
    // "#task".
    return {{"id", "task"}, {"name", "Task"}, {"components", {controller}}, {"children", children}};
}

class CreamingTest : public ::testing::Test {
protected:
    // The 0.6 s run lets the tube finish sliding in before a test moves it by hand. The two
    // pointers belong to the world inside the scene, so they are fetched only after loading.
    void SetUp() override {
        s.load(creamingTask());
        s.run(0.6f);
        controller = s.get<glowcare::CreamingController>("Level/Task");
        tube = s.get<glowcare::TubeDrag>(kTube);
    }
    /// Puts the tube's tip on a spot (as a drag would) and takes it away again.
    void squeezeOn(const std::string& id) {
        // For s0 the holder goes to (-1.5, 1.1), which puts the tip at (-1.5, 1.5), right on the
        // spot; the second stop takes the tip to (4, -6), clear of every spot. Each stop lasts two
        // frames so that the overlap is noticed. Looking up a spot that has already switched
        // itself off still works, which lets a test squeeze the same one twice.
        for (Vec3 at : {s.object("Level/Task/" + id)->transform()->position(), Vec3{4, -6, 0}}) {
            s.object(kTube)->transform()->setPosition(at - Vec3(0, 0.4f, 0));
            s.tw.step(2);
        }
    }
    Vec3 at(const char* path) { return s.object(path)->transform()->position(); }

    tool_tests::ToolScene s;
    glowcare::CreamingController* controller = nullptr;
    glowcare::TubeDrag* tube = nullptr;
};

TEST_F(CreamingTest, EachSpotTakesOneBlobAndTheTubeIsTakenHomeOnlyAfterTheLast) {
    EXPECT_EQ(at(kTube), kTubeDest) << "the tube slid in on the first start";
    squeezeOn("s0");
    squeezeOn("s0");
    EXPECT_EQ(controller->currCount, 1) << "a spot counts once";
    EXPECT_TRUE(s.object("Level/Task/s0Blob")->activeSelf());
    EXPECT_FALSE(s.object("Level/Task/s0")->activeSelf()) << "the spot switches itself off";
    squeezeOn("s1");
    squeezeOn("s2");
    // This wait is longer than the 0.55 s after which the tube is found locked below, so a lock
    // started too early, after the third spot, would show up here.
    s.run(0.6f);
    EXPECT_TRUE(tube->canDrag) << "three of four spots: the tube stays in the player's hand";

    squeezeOn("s3");
    // The two waits bracket the landing: about 0.4 s after the last spot the tube can still be
    // dragged, and at about 0.55 s it no longer can.
    s.run(0.25f + 0.15f);
    EXPECT_TRUE(tube->canDrag) << "locked only when the jump home lands";
    s.run(0.15f);
    EXPECT_FALSE(tube->canDrag);
    s.run(0.3f + 0.55f);
    EXPECT_NEAR(at(kTube).x, 6, 0.01f) << "the tube left";
    EXPECT_EQ(at(kApplier), kApplierDest);
    // An erased share of 1 means that nothing is painted yet. Spreading lowers the value, which is
    // why the applier's check in the next test looks for a small number.
    EXPECT_EQ(s.get<ScratchSurface>("Level/Task/paint")->erased(), 1.0f) << "prepared for painting";
    EXPECT_EQ(s.get<eng::SpriteRenderer>("Level/Task/layer")->color.a, 1.0f);
}

TEST_F(CreamingTest, TheApplierWorksInTheBlobsAndItsStrictCheckFadesCreamAcneAndRashesTogether) {
    for (const char* id : {"s0", "s1", "s2", "s3"}) squeezeOn(id);
    // Covers the roughly 1.4 s that the previous test steps through: the tube's return and lock,
    // its exit and the applier's entry.
    s.run(1.5f);
    auto* applier = s.get<glowcare::CreamApplierDrag>(kApplier);
    EXPECT_EQ(applier->Pos, kApplierDest) << "the applier rests where it slid in";
    // The applier's tip absorbs a blob it touches.
    s.object(kApplier)->transform()->setPosition(at("Level/Task/s0Blob") - Vec3(0, 0.4f, 0));
    s.tw.step(2);
    EXPECT_FALSE(s.object("Level/Task/s0Blob")->activeSelf());

    auto* surface = s.get<ScratchSurface>("Level/Task/paint");
    // Sets the erased share directly instead of simulating strokes. The tap then supplies the
    // release that starts the check, and the 0.35 s run gives the check time to finish.
    surface->setProgress(0.15f);
    s.tap(kApplier);
    s.run(0.35f);
    EXPECT_TRUE(applier->canDrag) << "0.15 exactly is not enough";
    // Just under the limit: 0.149 passes where 0.15 did not, so the comparison is strictly less
    // than.
    surface->setProgress(0.149f);
    s.tap(kApplier);
    s.run(0.35f);
    EXPECT_FALSE(applier->canDrag);
    EXPECT_TRUE(s.object("Level/Task/emoji")->activeSelf());
    EXPECT_EQ(s.haptics("Selection"), 1);
    // The colours are compared while the report count is still 0, so before the fade has ended.
    // Cream, acne and rash must therefore match on the way, not just at the end.
    s.run(0.5f);
    auto* layer = s.get<eng::SpriteRenderer>("Level/Task/layer");
    EXPECT_EQ(s.get<eng::SpriteRenderer>("Level/Task/acne")->color, layer->color);
    EXPECT_EQ(s.get<eng::SpriteRenderer>("Level/Task/rash")->color, layer->color);
    EXPECT_EQ(s.reports(), 0) << "the fade reports";
    s.run(0.7f);
    EXPECT_EQ(s.reports(), 1);
}

}  // namespace

namespace {

/// The armpit task: gel on one spot, foam spread over it, a towel wiping foam and dirt together.
Json armpitTask() {
    Json foam = tool_tests::surfaceJson("foam", {-2, 4}, "#sponge/Tip");
    foam["components"][1]["mode"] = 1;
    // No mode is set here, unlike the foam. The towel's tip is this surface's brush from the
    // start, whereas the foam begins under the sponge and is handed over later.
    Json dirt = tool_tests::surfaceJson("dirt", {-2, 4}, "#towel/Tip");
    Json gelSpot = {
        {"id", "gel"},
        {"name", "gel"},
        {"position", {0, 1.5}},
        {"components",
         {trigger(0.3f),
          {{"type", "GelLidInteractor"}, {"cream", "#gelBlob"}, {"controller", "#task"}, {"dragTool", "#tube"}}}}};
    // Both "foamCard" and "foam" name the same object, so the surface being spread is also the
    // foam the towel wipes later.
    Json controller = {
        {"type", "ArmpitDirtCleaner"}, {"tasksManager", "#level"}, {"gelDrag", "#tube"},    {"gelToll", "#tube"},
        {"geldestPos", {2, -3}},       {"foamCard", "#foam"},      {"foam", "#foam"},       {"foamTool", "#sponge"},
        {"foamdesPos", {-2, -3}},      {"towelCard", "#dirt"},     {"towelTool", "#towel"}, {"toweldesPos", {0, -5}}};
    // The start positions double as exits: the tube must return to x = 6, and the towel, which
    // enters from below, must leave towards the sponge's x = -6.
    Json children = {foam,
                     dirt,
                     gelSpot,
                     blob("gel", 0),
                     holderTool("tube", {6, -3, 0}, {{"type", "GelToolDrag"}, {"controller", "#task"}}, "Gel"),
                     holderTool("sponge", {-6, -3, 0},
                                {{"type", "FoamDrag"}, {"controller", "#task"}, {"scratchManager", "#foam"}}, ""),
                     holderTool("towel", {0, -12, 0},
                                {{"type", "TowelDrag"},
                                 {"controller", "#task"},
                                 {"scratchManagerFoam", "#foam"},
                                 {"scratchManagerDirt", "#dirt"}},
                                "")};
    return {{"id", "task"}, {"name", "Task"}, {"components", {controller}}, {"children", children}};
}

TEST(ArmpitTest, GelThenFoamThenOneTowelForFoamAndDirt) {
    tool_tests::ToolScene s;
    s.load(armpitTask());
    s.run(0.6f);
    auto* tube = s.get<glowcare::GelToolDrag>("Level/Task/tube");
    // With the tip 0.4 above the holder, y = 1.1 puts it at 1.5, exactly on the gel spot.
    s.object("Level/Task/tube")->transform()->setPosition({0, 1.1f, 0});
    s.tw.step(2);
    s.object("Level/Task/tube")->transform()->setPosition({4, -6, 0});
    // Times add up from the touch: the blob is checked at about 0.35 s, and the lock at about 0.65
    // s, after the 0.25 s delay and the 0.25 s trip home.
    s.run(0.25f + 0.1f);
    EXPECT_TRUE(s.object("Level/Task/gelBlob")->activeSelf()) << "the blob comes 0.25 s after the touch";
    s.run(0.3f);
    EXPECT_FALSE(tube->canDrag) << "taken home in 0.25 s and locked";
    s.run(0.25f + 0.55f);
    EXPECT_NEAR(s.object("Level/Task/tube")->transform()->position().x, 6, 0.01f) << "the gel left";
    auto* foam = s.get<ScratchSurface>("Level/Task/foam");
    EXPECT_EQ(s.object("Level/Task/sponge")->transform()->position(), Vec3(-2, -3, 0));
    EXPECT_EQ(foam->erased(), 1.0f) << "the foam is ready to be spread";

    // Only a tenth is left unpainted, so the release counts as finished spreading. The 0.35 s is
    // for the check and the further 0.6 s for the change of tools.
    foam->setProgress(0.1f);
    s.tap("Level/Task/sponge");
    s.run(0.35f + 0.6f);
    EXPECT_EQ(foam->mask().mode, eng::ScratchMode::Erase) << "the foam is now wiped, not painted";
    EXPECT_EQ(foam->brushPoint, s.get<ScratchSurface>("Level/Task/dirt")->brushPoint) << "under the towel's brush";
    EXPECT_EQ(s.object("Level/Task/towel")->transform()->position(), Vec3(0, -5, 0));

    auto* dirt = s.get<ScratchSurface>("Level/Task/dirt");
    // Wiping raises the erased share, the reverse of spreading. The foam is well past the limit
    // while the dirt sits exactly on 0.9, so this release must fail because of the dirt alone; at
    // 0.95 for both, the next one passes.
    foam->setProgress(0.95f);
    dirt->setProgress(0.9f);
    s.tap("Level/Task/towel");
    s.run(0.35f);
    EXPECT_TRUE(s.get<glowcare::TowelDrag>("Level/Task/towel")->canDrag) << "both must be past 0.9";
    dirt->setProgress(0.95f);
    s.tap("Level/Task/towel");
    s.run(0.35f + 0.3f);
    EXPECT_EQ(s.reports(), 1);
    EXPECT_NEAR(s.object("Level/Task/towel")->transform()->position().x, -6, 0.01f)
        << "the towel leaves towards the foam tool's start point";
}

}  // namespace
