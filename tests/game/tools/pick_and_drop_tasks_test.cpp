// Pick-and-drop tasks: the one-pick-at-a-time lock, the drop and fade of a held piece, the counts
// and totals, and when each member closes and reports.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/tools/pick_and_drop_tools.h"
#include "game/tools/tool_scene.h"

namespace {

using eng::Json;
using eng::Vec3;
using glowcare::DragTool;
using tool_tests::kDest;
using tool_tests::kTool;

// The SpriteRenderer stays at index 0 and the extra components follow it. Id and name can differ
// because references go by id, while scene paths, and the matching of trash to its held copy, go
// by name.
Json sprite(const std::string& id, bool active = true, Json more = Json::array(), const std::string& name = "") {
    Json components = {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}}};
    for (auto& c : more) components.push_back(c);
    return {
        {"id", id}, {"name", name.empty() ? id : name}, {"active", active}, {"scale", 0.2}, {"components", components}};
}

// A kinematic body ignores gravity, so a piece hangs where it is until the code under test makes
// it Dynamic.
Json kinematicBody() { return {{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}}; }

Json trigger(float size = 0.3f) { return {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {size, size}}}; }

/// A task whose controller slides "tool" in to kDest; the tool's "Tip" child (0.4 up) carries the
/// contact tag and `tipComponents`; `toolChildren` and `taskChildren` are added as given.
Json gripTask(Json controller, Json toolComponent, const std::string& tipTag, Json tipComponents, Json toolChildren,
              Json taskChildren) {
    // The trigger comes first, so the first of tipComponents lands at index 1. One trash test
    // reaches the interactor by that index.
    Json tipParts = Json::array({trigger(0.2f)});
    for (auto& c : tipComponents) tipParts.push_back(c);
    Json tip = {{"id", "tip"}, {"name", "Tip"}, {"tag", tipTag}, {"position", {0, 0.4}}, {"components", tipParts}};
    // The tip is the tool's first child, and toolChildren follow it.
    Json children = Json::array({tip});
    for (auto& c : toolChildren) children.push_back(c);
    Json tool = {{"id", "tool"},
                 {"name", "tool"},
                 {"position", {6, -3}},
                 {"components",
                  {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}, {"sortingOrder", 10}},
                   {{"type", "BoxCollider2D"}, {"size", {0.6, 0.6}}},
                   toolComponent}},
                 {"children", children}};
    // The fields common to the controllers are filled in here, so callers pass only what is
    // special to theirs.
    controller["tasksManager"] = "#level";
    controller["destPos"] = {kDest.x, kDest.y};
    // The tool goes in last, which lets a test find it as the last of the task's children.
    taskChildren.push_back(tool);
    return {{"id", "task"}, {"name", "Task"}, {"components", {controller}}, {"children", taskChildren}};
}

class PickAndDropTest : public ::testing::Test {
protected:
    /// Puts the tool's tip on a world point (as a drag would) and lets physics see it.
    void tipTo(Vec3 at) {
        // The tip hangs 0.4 above the tool, so for a tip at (0, 2) the tool is put at (0, 1.6).
        s.object(kTool)->transform()->setPosition(at - Vec3(0, 0.4f, 0));
        s.tw.step(2);
    }
    // The spot is far from the pieces, which lie at a height of 2. Going there ends a contact, so
    // that the next tipTo makes a new one.
    void tipAway() { tipTo({-4, -6, 0}); }
    // Looks at the parents too, so a piece under a hidden tool counts as inactive. The path must
    // exist.
    bool active(const std::string& path) { return s.object(path)->activeInHierarchy(); }

    tool_tests::ToolScene s;
};

// Three pieces but only two held copies: "bug" has none, which gives the test a piece that can't
// be picked.
Json trashTask() {
    Json interactor = {{"type", "TrashInteractor"},
                       {"dragTool", "#tool"},
                       {"Tag", "Trash"},
                       {"trashObj", {"#heldLeaf", "#heldCrumb"}}};
    // Each copy bears the name of the piece it replaces but an id of its own, since "#leaf"
    // already means the piece on the skin.
    Json held = Json::array({sprite("heldLeaf", false, Json::array({kinematicBody()}), "leaf"),
                             sprite("heldCrumb", false, Json::array({kinematicBody()}), "crumb"), sprite("Open"),
                             sprite("Close", false)});
    Json pieces = Json::array();
    for (auto [name, x] : {std::pair{"leaf", 0.0f}, {"crumb", 1.5f}, {"bug", -1.5f}}) {
        Json p = sprite(name, true, Json::array({trigger()}));
        // Must equal the interactor's "Tag" field above.
        p["tag"] = "Trash";
        p["position"] = {x, 2};
        pieces.push_back(p);
    }
    return gripTask({{"type", "TrashManager"}, {"tweezerTool", "#tool"}},
                    {{"type", "TrashTweezerDrag"},
                     {"trashManager", "#task"},
                     {"tweezerOpen", "#tool/Open"},
                     {"tweezerClose", "#tool/Close"}},
                    "Untagged", Json::array({interactor}), held, pieces);
}

TEST_F(PickAndDropTest, TrashIsPickedOneAtATimeDroppedAndFadedAndTheTaskClosesAfterTheLastPick) {
    s.load(trashTask());
    s.run(0.6f);
    auto* interactor = s.get<glowcare::TrashInteractor>("Level/Task/tool/Tip");

    // Tried first, while nothing is held, so a refusal can only come from the missing copy and not
    // from the lock.
    tipTo({-1.5f, 2, 0});
    EXPECT_TRUE(active("Level/Task/bug")) << "a piece without a held copy is not picked";
    EXPECT_EQ(s.played("sounds/dirt", true), 0);

    tipTo({0, 2, 0});
    EXPECT_FALSE(active("Level/Task/leaf"));
    EXPECT_TRUE(active("Level/Task/tool/leaf")) << "its copy shows in the tweezer";
    EXPECT_TRUE(active("Level/Task/tool/Close"));
    EXPECT_FALSE(active("Level/Task/tool/Open"));
    EXPECT_EQ(s.played("sounds/dirt", true), 1);

    tipTo({1.5f, 2, 0});  // within the 0.25-s hold
    EXPECT_TRUE(active("Level/Task/crumb")) << "nothing is picked while a piece is held";
    // Completes the hold that began with the leaf, after which the lock opens and the tweezer
    // shows its open sprite again.
    s.run(0.25f);
    EXPECT_TRUE(interactor->canPickAnother);
    EXPECT_TRUE(active("Level/Task/tool/Open"));
    auto* leafBody = s.get<eng::Rigidbody2D>("Level/Task/tool/leaf");
    EXPECT_EQ(leafBody->bodyType, eng::RigidbodyType2D::Dynamic) << "the dropped copy falls";
    // Kept from the moment of the drop, to measure the fall against later.
    float dropY = leafBody->transform()->position().y;

    s.run(0.3f);
    // The tip has rested on the crumb since the hold, so it has to leave first for the next touch
    // to be a new contact.
    tipAway();
    tipTo({1.5f, 2, 0});  // touched again after the drop
    EXPECT_FALSE(active("Level/Task/crumb"));
    EXPECT_EQ(interactor->pickedTrash, 2);

    // About 0.55 s after the leaf's drop, so its fade is past the half but not over.
    s.run(0.25f);
    float alpha = s.get<eng::SpriteRenderer>("Level/Task/tool/leaf")->color.a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 0.5f);
    EXPECT_LT(leafBody->transform()->position().y, dropY - 0.1f);
    s.run(0.5f);  // the leaf's fade, the first to end after the last pick, has ended; then the slide-out
    EXPECT_FALSE(active("Level/Task/tool/leaf"));
    EXPECT_EQ(s.reports(), 0);
    // The slide-out ends within this time and brings the report.
    s.run(0.3f);
    EXPECT_EQ(s.reports(), 1);
    EXPECT_GT(s.get<eng::SpriteRenderer>("Level/Task/tool/crumb")->color.a, 0.0f) << "before the crumb's own fade ends";
    EXPECT_EQ(s.haptics("Selection"), 0) << "trash picking has no success haptic";
}

TEST_F(PickAndDropTest, APieceIsTakenIntoOneHeldCopyEvenWhenTwoShareItsName) {
    Json task = trashTask();
    // A reference into the task, so the changes below take effect in what is loaded. It relies on
    // gripTask adding the tool last.
    Json& tool = task["children"].back();
    tool["children"].push_back(sprite("heldLeaf2", false, Json::array({kinematicBody()}), "leaf"));
    // Child 0 is the tip and component 1 its interactor, in the order gripTask builds them.
    tool["children"][0]["components"][1]["trashObj"].push_back("#heldLeaf2");
    s.load(task);
    s.run(0.6f);
    auto* interactor = s.get<glowcare::TrashInteractor>("Level/Task/tool/Tip");
    // The indices below follow the list: 0 is the first leaf copy, 1 the crumb, 2 the second leaf
    // copy.
    ASSERT_EQ(interactor->trashObj.size(), 3u);

    tipTo({0, 2, 0});
    // Counting both matching copies would give 2 here and could close the task a piece early.
    EXPECT_EQ(interactor->pickedTrash, 1);
    EXPECT_EQ(s.played("sounds/dirt", true), 1);
    EXPECT_TRUE(interactor->trashObj[0]->gameObject()->activeSelf());
    EXPECT_FALSE(interactor->trashObj[2]->gameObject()->activeSelf()) << "the first match takes the piece";
}

// Two pieces at x -1 and 1, matching totalMasses of 2. The sprites have ids such as "m1Mass" for
// references but plain names such as "Mass", so the paths look alike under both parents.
Json massTask() {
    Json masses = Json::array();
    for (auto [id, x] : {std::pair{"m1", -1.0f}, {"m2", 1.0f}}) {
        // Gives "#m1", to which "Mass", "Bite1" and "Bite2" are added to form the ids of that
        // piece's sprites.
        std::string ref = std::string("#") + id;
        masses.push_back({{"id", id},
                          {"name", id},
                          {"position", {x, 2}},
                          {"components",
                           {trigger(),
                            {{"type", "ClippedMass"},
                             {"tweezerController", "#task"},
                             {"mass", ref + "Mass"},
                             {"clippedMass1", ref + "Bite1"},
                             {"clippedMass2", ref + "Bite2"},
                             {"toolDrag", "#tool"}}}},
                          {"children",
                           {sprite(std::string(id) + "Mass", true, Json::array(), "Mass"),
                            sprite(std::string(id) + "Bite1", false, Json::array(), "Bite1"),
                            sprite(std::string(id) + "Bite2", false, Json::array(), "Bite2")}}});
    }
    return gripTask({{"type", "TweezerController"}, {"tweezer", "#tool"}, {"totalMasses", 2}},
                    {{"type", "TweezerDrag"}, {"controller", "#task"}}, "Tweezer", Json::array(), Json::array(),
                    masses);
}

TEST_F(PickAndDropTest, MassIsCountedWhenItsSecondBiteHasFadedAndTheLastSendsTheTweezerHome) {
    s.load(massTask());
    s.run(0.6f);
    auto* controller = s.get<glowcare::TweezerController>("Level/Task");
    tipTo({-1, 2, 0});
    EXPECT_FALSE(active("Level/Task/m1/Mass"));
    EXPECT_TRUE(active("Level/Task/m1/Bite1"));
    EXPECT_EQ(s.played("sounds/snip", true), 1);
    EXPECT_EQ(s.haptics("LightImpact"), 1);
    // 0.8 s after the touch, just past the moment the second bite appears.
    s.run(0.8f);
    EXPECT_TRUE(active("Level/Task/m1/Bite2")) << "the second bite 0.75 s after the touch";
    s.run(0.3f);
    EXPECT_FALSE(active("Level/Task/m1/Bite1"));
    EXPECT_FALSE(active("Level/Task/m1/Bite2")) << "the first fade hides both";
    // Both bites are already hidden at 1.1 s, yet the count waits for the second bite's own fade.
    EXPECT_EQ(controller->clippedMassCount, 0);
    s.run(0.7f);
    EXPECT_EQ(controller->clippedMassCount, 1) << "counted about 1.75 s after the touch";

    // The last piece, with the tool still in the player's hand.
    s.press(kTool);
    // With the tip 0.4 higher this puts it on m2 at (1, 2), this time through a real drag instead
    // of tipTo.
    s.moveFingerTo({1, 1.6f, 0});
    // Just past the 1.75 s a piece takes to be counted, and short of the further 0.25 s before the
    // tweezer is sent home.
    s.run(1.85f);
    EXPECT_EQ(controller->clippedMassCount, 2);
    EXPECT_EQ(s.haptics("Selection"), 1);
    // The finger still holds the tool, so it may not stay at home. The smallest distance over half
    // a second is checked instead of the last one.
    float closest = 99;
    for (int frame = 0; frame < 30; ++frame) {
        s.run(1.0f / 60);
        closest = std::min(closest, Vec3::distance(s.object(kTool)->transform()->position(), kDest));
    }
    EXPECT_LT(closest, 0.01f) << "0.25 s after the count the tweezer is brought home although still held";
    s.run(0.3f);
    // Checked before the release, so the report can't depend on the player letting go.
    EXPECT_EQ(s.reports(), 1);
    s.release();
}

// Both colliders lie on the same point and differ only in the wax and the falling piece they refer
// to. Which piece is clipped therefore depends on which collider is active.
Json waxTask() {
    Json children = Json::array({sprite("wax1"), sprite("wax2"), sprite("out1", false, Json::array({kinematicBody()})),
                                 sprite("out2", false, Json::array({kinematicBody()})), sprite("hand")});
    for (int i = 1; i <= 2; ++i) {
        std::string n = std::to_string(i);
        children.push_back({{"id", "col" + n},
                            {"name", "col" + n},
                            {"position", {0, 2}},
                            {"components",
                             {trigger(),
                              {{"type", "WaxClipperInteractor"},
                               {"waxController", "#task"},
                               {"wax", "#wax" + n},
                               {"waxOut", "#out" + n},
                               {"toolDrag", "#tool"},
                               {"tutorial", "#hand"}}}}});
    }
    return gripTask({{"type", "WaxClipperController"}, {"clipper", "#tool"}, {"col1", "#col1"}, {"col2", "#col2"}},
                    {{"type", "WaxClipperDrag"}, {"controller", "#task"}}, "WaxClipper", Json::array(), Json::array(),
                    children);
}

TEST_F(PickAndDropTest, WaxPiecesAreClippedInOrderAndTheClipperIsTakenHomeButStaysFree) {
    s.load(waxTask());
    s.run(0.6f);
    // The controller lets only the first collider be touched after the arrival.
    EXPECT_TRUE(active("Level/Task/col1"));
    EXPECT_FALSE(active("Level/Task/col2"));
    tipTo({0, 2, 0});
    EXPECT_FALSE(active("Level/Task/wax1"));
    EXPECT_TRUE(active("Level/Task/out1"));
    EXPECT_FALSE(active("Level/Task/hand"));
    s.run(0.6f);
    // Exact equality, so the tool must be set on its target at the end and not just come near it.
    EXPECT_EQ(s.object(kTool)->transform()->position(), kDest) << "forced home";
    EXPECT_TRUE(s.get<DragTool>(kTool)->canDrag);
    EXPECT_EQ(s.get<eng::Rigidbody2D>("Level/Task/out1")->bodyType, eng::RigidbodyType2D::Dynamic);
    // The first collider's spot is touched again on purpose, to show that the second piece can't
    // be clipped early.
    tipTo({0, 2, 0});
    s.run(0.7f);
    EXPECT_TRUE(active("Level/Task/wax2")) << "the second piece's collider is not live before the first fade ends";
    s.run(0.2f);
    EXPECT_TRUE(active("Level/Task/col2"));
    // The second collider came alive with the tip already there, so the tip leaves and returns to
    // make a clear new touch.
    tipAway();
    tipTo({0, 2, 0});
    EXPECT_FALSE(active("Level/Task/wax2"));
    // The second piece also has to fall and fade before the haptic, and the slide-out then takes
    // the next 0.4 s.
    s.run(1.6f);
    EXPECT_EQ(s.haptics("Selection"), 1);
    s.run(0.4f);
    EXPECT_EQ(s.reports(), 1);
}

Json earTask() {
    Json plug = {
        {"id", "plugRoot"},
        {"name", "plugRoot"},
        {"position", {0, 2}},
        {"components",
         {trigger(),
          {{"type", "EarWaxInteractor"}, {"waxController", "#task"}, {"tool", "#tool"}, {"tutorial", "#hand"}}}},
        {"children", {sprite("plug", true, Json::array({kinematicBody()}))}}};
    // The object starts inactive and its Animator disabled, so the controller has to turn on both.
    // The test checks each.
    Json animTool = sprite("animTool", false, Json::array({{{"type", "Animator"}, {"enabled", false}}}));
    // "clipperAnimTool" and "anim" name the same object, once to show it and once to play it.
    return gripTask({{"type", "InnerEarWax"},
                     {"clipper", "#tool"},
                     {"waxParent", "#plugRoot"},
                     {"clipperAnimTool", "#animTool"},
                     {"anim", "#animTool"},
                     {"waxSprt", "#plugRoot/plug"}},
                    {{"type", "EarWaxToolDrag"}, {"controller", "#task"}}, "WaxClipper", Json::array(), Json::array(),
                    Json::array({plug, animTool, sprite("hand")}));
}

TEST_F(PickAndDropTest, InnerEarWaxIsPulledByTheAnimatedClipperAndReportsAfterItsFade) {
    s.load(earTask());
    s.run(0.6f);
    tipTo({0, 2, 0});
    EXPECT_FALSE(active(kTool)) << "the spoon leaves the player's hand";
    EXPECT_TRUE(active("Level/Task/animTool"));
    EXPECT_TRUE(s.get<eng::Animator>("Level/Task/animTool")->enabled());
    // Given at the touch itself, long before the report, unlike the clipping tasks where it comes
    // with the last piece.
    EXPECT_EQ(s.haptics("Selection"), 1);
    s.run(0.55f);
    EXPECT_EQ(s.played("sounds/scrape", true), 1);
    s.run(2.0f);
    EXPECT_EQ(s.get<eng::Rigidbody2D>("Level/Task/plugRoot/plug")->bodyType, eng::RigidbodyType2D::Dynamic);
    // 4.35 s after the touch in all. The next 0.2 s takes it to 4.55 s, so the report is held
    // between the two.
    s.run(1.8f);
    EXPECT_EQ(s.reports(), 0);
    s.run(0.2f);
    EXPECT_EQ(s.reports(), 1) << "about 4.5 s after the touch";
    EXPECT_FALSE(active("Level/Task/plugRoot"));
}

// Each nail names the template "test/cut_nail", which the tests write themselves before they load
// the task.
Json nailTask() {
    Json nails = Json::array();
    for (auto [id, x] : {std::pair{"n1", -1.0f}, {"n2", 1.0f}})
        nails.push_back({{"id", id},
                         {"name", id},
                         {"position", {x, 2}},
                         {"components",
                          {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}},
                           trigger(),
                           {{"type", "Nails"},
                            {"cuttedNail", "test/cut_nail"},
                            {"nailController", "#task"},
                            {"precisePos", {0, 0.1}}}}}});
    // The jaws sit at the same 0.4 offset as the tip, so tipTo aims them as well. They alone carry
    // the cutting tag, and they start inactive so the controller must switch them on.
    Json jaws = {{"id", "jaws"},        {"name", "Jaws"},       {"active", false},
                 {"tag", "NailCutter"}, {"position", {0, 0.4}}, {"components", {trigger(0.2f)}}};
    return gripTask(
        {{"type", "NailCutterController"}, {"cutter", "#tool"}, {"allNails", {"#n1", "#n2"}}, {"colObbj", "#jaws"}},
        {{"type", "NailCutterDrag"}, {"nailController", "#task"}}, "Untagged", Json::array(), Json::array({jaws}),
        nails);
}

TEST_F(PickAndDropTest, NailTipsAreCutIntoFadingCopiesAndCountedAtOnce) {
    // The root's name is what the test later looks up, and the copy is found at the top of the
    // scene and not under the task.
    s.tw.writeContent("templates/test/cut_nail.json", R"({"version":1,"root":{"name":"CutNail","components":[
        {"type":"SpriteRenderer","sprite":"art/test/tool"},{"type":"DroppingNail"}]}})");
    s.load(nailTask());
    s.run(0.3f);
    EXPECT_FALSE(active("Level/Task/tool/Jaws")) << "no nail can be cut during the entry";
    s.run(0.3f);
    EXPECT_TRUE(active("Level/Task/tool/Jaws"));
    auto* controller = s.get<glowcare::NailCutterController>("Level/Task");

    tipTo({-1, 2, 0});
    EXPECT_EQ(s.played("sounds/clip", true), 1);
    s.run(0.8f);
    EXPECT_FALSE(active("Level/Task/n1"));
    EXPECT_EQ(controller->cuttedNailCount, 1) << "counted without waiting for the copy";
    // The copy still exists while the count is already 1, which shows that counting doesn't wait
    // for its fade.
    eng::GameObject* copy = s.object("CutNail");
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->transform()->position().x, -1, 1e-4f);
    // The nail lies at (-1, 2) and precisePos adds (0, 0.1), so the copy belongs at (-1, 2.1).
    EXPECT_NEAR(copy->transform()->position().y, 2.1f, 1e-4f);
    s.run(1.05f);
    // Looked up afresh by name, because the object behind the copy pointer is gone by now and must
    // not be used again.
    EXPECT_EQ(s.object("CutNail"), nullptr) << "the copy fades out in about 1 s and is gone";

    tipTo({1, 2, 0});
    s.run(0.8f);
    EXPECT_EQ(controller->cuttedNailCount, 2);
    EXPECT_EQ(s.haptics("Selection"), 1);
    // The second nail is the last of allNails, so this wait covers the closing of the task.
    s.run(0.8f);
    EXPECT_EQ(s.reports(), 1);
}

TEST_F(PickAndDropTest, ANailCutterTaggedColliderWithoutTheToolIsLoggedAndCutsNothing) {
    s.tw.writeContent("templates/test/cut_nail.json", R"({"version":1,"root":{"name":"CutNail","components":[
        {"type":"SpriteRenderer","sprite":"art/test/tool"},{"type":"DroppingNail"}]}})");
    // Has the right tag but no tool above it, and starts far away so that loading causes no
    // contact.
    Json stray = {{"name", "Stray"}, {"tag", "NailCutter"}, {"position", {-4, -6}}, {"components", {trigger(0.2f)}}};
    s.load(nailTask(), Json::array({stray}));
    s.run(0.6f);
    // Placed on n1 while the real cutter stays at its own place, so only the stray can be what
    // touches the nail.
    s.object("Stray")->transform()->setPosition({-1, 2, 0});
    s.tw.step(2);
    EXPECT_TRUE(s.log.contains(eng::LogLevel::Error, "has no NailCutterDrag"));
    EXPECT_EQ(s.played("sounds/clip", true), 0);
    // The same wait after which a true cut has hidden the nail in the test before.
    s.run(0.8f);
    EXPECT_TRUE(active("Level/Task/n1")) << "nothing is cut";
    EXPECT_EQ(s.get<glowcare::NailCutterController>("Level/Task")->cuttedNailCount, 0);
}

}  // namespace
