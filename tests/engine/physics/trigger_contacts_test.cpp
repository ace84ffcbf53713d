// Trigger contacts: tools moved by their transforms across triggers on the character.
#include <gtest/gtest.h>

#include "physics_stage.h"

namespace {

using testing_support::Body;
using testing_support::ContactRecorder;
using testing_support::PhysicsStage;
using Strings = std::vector<std::string>;

// Exercises trigger callbacks by moving, switching off and destroying objects, then comparing the
// event lists their ContactRecorders kept. Tools are moved through their transforms, and contact
// changes caused by movement show up only when the stage is stepped. Switching an object or
// collider off is different: the exit is delivered within that call. The later tests do this from
// inside a handler, where the order in which the two sides are told decides who hears what.
void moveBy(ContactRecorder* r, float dx) {
    eng::Transform* t = r->transform();
    t->setPosition(t->position() + eng::Vec3{dx, 0, 0});
}

TEST(TriggerContacts, ToolDraggedAcrossTriggerReportsEnterStaysExitToBothSides) {
    struct Case {
        const char* name;
        bool toolIsTrigger;
        Body toolBody, pimpleBody;
    };
    // The first three cases add no dynamic body, so callbacks must not depend on one. The dynamic
    // tool stays on its path because addBody sets its gravity scale to 0 by default.
    const Case cases[] = {
        {"solid tool, no bodies", false, Body::None, Body::None},
        {"trigger tool, no bodies", true, Body::None, Body::None},
        {"kinematic tool, static body under the trigger", false, Body::Kinematic, Body::Static},
        {"dynamic tool without gravity", false, Body::Dynamic, Body::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsStage s;
        ContactRecorder* pimple = s.box("Pimple", {0, 0}, true, c.pimpleBody);
        ContactRecorder* tool = s.ball("Tool", {-2, 0}, c.toolIsTrigger, c.toolBody);
        // Overlapping while |x| < 0.75: x = -0.5 .. 0.7 in steps of 0.3, five steps.
        for (int frame = 0; frame < 14; ++frame) {
            moveBy(tool, 0.3f);
            s.step();
        }
        // The first of the five overlapping steps gives the enter and the other four give stays.
        // The exit comes on the tenth frame, at x = 1.0, and the last four frames must add
        // nothing.
        const Strings expectPimple{"enter Tool", "stay Tool", "stay Tool", "stay Tool", "stay Tool", "exit Tool"};
        EXPECT_EQ(pimple->events, expectPimple);
        const Strings expectTool{"enter Pimple", "stay Pimple", "stay Pimple",
                                 "stay Pimple",  "stay Pimple", "exit Pimple"};
        EXPECT_EQ(tool->events, expectTool);
    }
}

TEST(TriggerContacts, HandlersTellToolsApartByTagInCreationOrder) {
    PhysicsStage s;
    ContactRecorder* strand = s.box("Strand", {0, 0});
    ContactRecorder* comb = s.ball("Comb", {-1, 0.2f});
    ContactRecorder* trimmer = s.ball("Trimmer", {-1, -0.2f});
    int trimmed = 0;
    strand->onEvent = [&](const std::string& what, eng::Collider2D& other) {
        if (what == "enter" && other.CompareTag("Trimmer")) ++trimmed;
    };
    moveBy(comb, 0.8f);
    // Both balls end at x = -0.2, inside the strand. They are 0.4 apart with radii of 0.25, so
    // they overlap each other as well.
    moveBy(trimmer, 0.8f);
    s.step();
    EXPECT_EQ(strand->events, (Strings{"enter Comb", "enter Trimmer"}));
    EXPECT_EQ(trimmed, 1);
    // Two tools in one trigger do not meet each other: both are solid.
    EXPECT_EQ(comb->events, Strings{"enter Strand"});
}

TEST(TriggerContacts, SwitchingOffEndsContactAtOnceAndSwitchingOnStartsItAgain) {
    struct Case {
        const char* name;
        // Sets the state both ways: false switches the tool off, true switches it on again. As a
        // plain function pointer it accepts only lambdas without captures.
        void (*off)(ContactRecorder* tool, bool on);
    };
    const Case cases[] = {
        {"collider switched off",
         [](ContactRecorder* t, bool on) { t->GetComponent<eng::Collider2D>()->setEnabled(on); }},
        {"object deactivated", [](ContactRecorder* t, bool on) { t->gameObject()->SetActive(on); }},
        {"parent deactivated", [](ContactRecorder* t, bool on) { t->gameObject()->parentObject()->SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsStage s;
        ContactRecorder* pimple = s.box("Pimple", {0, 0});
        // The holder has no collider; it is there so that the last case can deactivate the tool
        // through its parent.
        eng::GameObject* holder = s.make("Holder", {0, 0});
        ContactRecorder* tool = s.ball("Tool", {0.2f, 0}, false, Body::None, holder->transform());
        s.step(2);
        c.off(tool, false);
        // No step has run since the switch, so the exit must have reached both sides during the
        // call itself.
        EXPECT_EQ(pimple->events, (Strings{"enter Tool", "stay Tool", "exit Tool"}));
        EXPECT_EQ(tool->events, (Strings{"enter Pimple", "stay Pimple", "exit Pimple"}));
        s.step(3);
        EXPECT_EQ(pimple->events.size(), 3u) << "nothing while off";
        c.off(tool, true);
        EXPECT_EQ(pimple->events.size(), 3u) << "the enter waits for the next step";
        s.step();
        EXPECT_EQ(pimple->events.back(), "enter Tool");
        EXPECT_EQ(tool->events.back(), "enter Pimple");
    }
}

TEST(TriggerContacts, DestroyedToolEndsItsContactAtTheEndOfTheFrame) {
    PhysicsStage s;
    ContactRecorder* pimple = s.box("Pimple", {0, 0});
    ContactRecorder* tool = s.ball("Tool", {0, 0});
    s.step();
    // Destruction is deferred: the next frame's physics step still reports a stay, and the exit
    // follows as that frame ends. Only the pimple is checked afterwards, since the tool's recorder
    // is gone with its object.
    eng::Destroy(tool->gameObject());
    s.step(3);
    EXPECT_EQ(pimple->events, (Strings{"enter Tool", "stay Tool", "exit Tool"}));
}

TEST(TriggerContacts, HandlerSwitchingTheOtherOffIsSafeAndTheOtherHearsNothingHalfWay) {
    PhysicsStage s;
    ContactRecorder* cream = s.box("Cream", {0, 0});
    ContactRecorder* blob = s.ball("Blob", {0, 0});
    ContactRecorder* second = s.ball("Blob", {0.1f, 0});
    cream->onEvent = [](const std::string& what, eng::Collider2D& other) {
        // Switching the blob off sends the cream an exit, which runs this same handler again; the
        // test for "enter" keeps it from acting on that. The recorder stores an event before
        // calling onEvent, so the enter stays ahead of its exit in the list.
        if (what == "enter") other.gameObject()->SetActive(false);
    };
    s.step(2);
    // Each blob is switched off while the cream hears of it; the blob was not yet told, so it is
    // told nothing, and the cream hears the matching exit.
    EXPECT_EQ(cream->events, (Strings{"enter Blob", "exit Blob", "enter Blob", "exit Blob"}));
    EXPECT_TRUE(blob->events.empty());
    EXPECT_TRUE(second->events.empty());
}

TEST(TriggerContacts, HandlerDestroyingBothObjectsMidDispatchIsSafe) {
    PhysicsStage s;
    ContactRecorder* pad = s.box("WaxPad", {0, 0});
    // The pad was created first and hears its enter first. The strip's handler then runs with the
    // pad already told, so the pad is owed an exit.
    ContactRecorder* strip = s.ball("Strip", {0, 0}, true);
    Strings padHeard;  // the pad itself is gone by the end
    pad->onEvent = [&](const std::string& what, eng::Collider2D& other) {
        padHeard.push_back(what + " " + other.tag());
    };
    strip->onEvent = [&](const std::string& what, eng::Collider2D& other) {
        if (what != "enter") return;
        // Deactivating first ends the contact while both objects still exist, so the pad can hear
        // "exit Strip" before the two destroys take effect.
        other.gameObject()->SetActive(false);
        eng::Destroy(other.gameObject());
        eng::Destroy(strip->gameObject());
    };
    s.step(3);
    EXPECT_EQ(padHeard, (Strings{"enter Strip", "exit Strip"}));
    // Both colliders must also have left the physics system's own list once the objects are
    // destroyed.
    EXPECT_TRUE(s.physics().colliders().empty());
}

}  // namespace
