// Hold-to-progress tasks: the transition runs only while the tool stays on the zone, pauses exactly
// where it is when the tool leaves, adds up over passes and closes the task once at its end.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/shell/audio_manager.h"
#include "game/tools/hold_progress_tools.h"
#include "game/tools/tool_scene.h"

namespace {

using eng::Json;
using eng::Vec3;

constexpr const char* kTool = tool_tests::kTool;
// The zone is one unit wide, so it covers x from -0.5 to 0.5 and y from 1.5 to 2.5. kAway lies
// well outside it.
const Vec3 kZone{0, 2, 0};
// Must match where the tip sits on the tool. tipTo and the saliva tests subtract it so that the
// tip, not the tool's origin, reaches the zone.
const Vec3 kTipOffset{0, 0.4f, 0};
const Vec3 kAway{4, -6, 0};
// The tool enters from here and slides back here when the task closes, so standing on this point
// means the slide-out is over.
const Vec3 kToolStart{6, -3, 0};

Json trigger(float size) { return {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {size, size}}}; }
Json sprite(const std::string& id) {
    return {{"id", id}, {"name", id}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}}}}};
}
// The interactor comes from the caller, so the three kinds of task share one zone of the same size
// and place.
Json zone(Json interactor) {
    return {
        {"id", "zone"}, {"name", "zone"}, {"position", {kZone.x, kZone.y}}, {"components", {trigger(1), interactor}}};
}
/// The tool object of a task made by taskJson.
Json& toolOf(Json& task) { return task["children"].back(); }
/// Gives the tool's tip a tag and a small trigger.
void tagTip(Json& task, const std::string& tag) {
    // The tip is expected to be the tool's first child. Its component list is replaced as a whole,
    // not extended.
    Json& tip = toolOf(task)["children"][0];
    tip["tag"] = tag;
    tip["components"] = {trigger(0.2f)};
}

// A plain class and not a gtest fixture, so that both the TEST_F fixtures and the parameterised
// one can inherit it beside their own gtest base.
class HoldScene {
public:
    /// Puts the tool's tip on a world point (as a drag would) and lets physics see it.
    void tipTo(Vec3 at) {
        s.object(kTool)->transform()->setPosition(at - kTipOffset);
        s.tw.step();
    }
    /// Keeps the tip on the zone for `seconds` of contact, then takes it away.
    void pass(float seconds) {
        // Each tipTo steps one frame itself, so the real contact lasts a frame or so longer than
        // `seconds`; the tolerances in the tests allow for that.
        tipTo(kZone);
        s.run(seconds);
        tipTo(kAway);
    }
    float alpha(const std::string& path) { return s.get<eng::SpriteRenderer>(path)->color.a; }
    bool sfxPlaying() { return glowcare::AudioManager::Instance()->isSFXPlaying(); }
    Vec3 toolAt() { return s.object(kTool)->transform()->position(); }

    tool_tests::ToolScene s;
};

// --- combing and straightening: the same fade, told by a table

struct HairMember {
    const char* name;
    const char* controller;
    const char* holderKey;
    Json tool;
    Json interactor;
    // Used only as a switch: zero skips the haptic check, any other value demands more than 100
    // light haptics over the whole fade.
    int softHapticsPerStay;  // the straightener buzzes on every stay step
};
// googletest finds this by argument lookup and prints the name when a case fails, in place of a
// raw dump of the struct.
void PrintTo(const HairMember& m, std::ostream* os) { *os << m.name; }

// Both rows use the tag "Comb", which lets SetUp tag the tip the same way for either. The finished
// hair is wired differently: combing names it on the tool, straightening on the interactor.
std::vector<HairMember> hairMembers() {
    return {{"Combing",
             "CombManager",
             "combTool",
             {{"type", "CombDrag"}, {"combManager", "#task"}, {"after", "#after"}},
             {{"type", "CombInteractor"},
              {"manager", "#task"},
              {"dragTool", "#tool"},
              {"Tag", "Comb"},
              {"messyHair", "#before"},
              {"whiteHairs", {"#strand"}}},
             0},
            {"Straightening",
             "HairStraightnerManager",
             "straightnerTool",
             {{"type", "StraightnerDrag"}, {"manager", "#task"}},
             {{"type", "StraightnerIntractor"},
              {"manager", "#task"},
              {"dragTool", "#tool"},
              {"Tag", "Comb"},
              {"curledHair", "#before"},
              {"straighHairs", "#after"}},
             1}};
}

class HairFadeTest : public ::testing::TestWithParam<HairMember>, public HoldScene {
protected:
    void SetUp() override {
        const HairMember& m = GetParam();
        Json task = tool_tests::taskJson(m.controller, m.holderKey, m.tool,
                                         {zone(m.interactor), sprite("before"), sprite("after"), sprite("strand")});
        tagTip(task, "Comb");
        s.load(task);
        s.run(0.6f);
        // Starts the finished hair invisible and in a colour of its own, so that the strands can
        // later be seen to have taken exactly this colour.
        s.get<eng::SpriteRenderer>("Level/Task/after")->color = {0.2f, 0.4f, 0.6f, 0};
    }
    // The zone holds one of the two interactors, so when the first lookup finds nothing the second
    // has to succeed.
    float progress() {
        eng::GameObject* z = s.object("Level/Task/zone");
        if (auto* comb = z->GetComponent<glowcare::CombInteractor>()) return comb->progress;
        return z->GetComponent<glowcare::StraightnerIntractor>()->progress;
    }
};

TEST_P(HairFadeTest, ProgressRunsOnlyWhileTheToolStaysAndPausesWhereItIs) {
    // 0.6 s out of the 2.5-s fade would be 0.24 if it ran evenly. The wide limits of 0.05 and 0.5
    // accept an eased curve too.
    pass(0.6f);
    float held = progress();
    EXPECT_GT(held, 0.05f);
    EXPECT_LT(held, 0.5f);
    // The two sprites cross-fade on one value: at progress 0.2, for instance, the old hair has
    // alpha 0.8 and the new hair 0.2.
    EXPECT_FLOAT_EQ(alpha("Level/Task/before"), 1 - held);
    EXPECT_FLOAT_EQ(alpha("Level/Task/after"), held);
    EXPECT_FALSE(sfxPlaying()) << "leaving cuts the sound at once";

    s.run(1);
    EXPECT_FLOAT_EQ(progress(), held) << "half-done hair stays half-done while the tool is away";
    EXPECT_EQ(s.played("sounds/comb", false), 1);

    pass(0.3f);
    EXPECT_GT(progress(), held) << "coming back resumes the same transition";
    EXPECT_EQ(s.played("sounds/comb", false), 2) << "the sound starts again when the tool comes back";
    EXPECT_EQ(s.reports(), 0);
}

TEST_P(HairFadeTest, ContactAddsUpOverPassesToTheFadeTimeAndClosesOnce) {
    const HairMember& m = GetParam();
    // Only the haptics of the fade are wanted, so those counted up to now are taken off later.
    int softBefore = s.haptics("LightImpact");
    // Three passes make 1.8 s of the 2.5 s, so the old hair must still be there, with about 0.7 s
    // to go.
    for (int i = 0; i < 3; ++i) pass(0.6f);
    EXPECT_TRUE(s.object("Level/Task/before")->activeSelf());

    // The fourth pass stays until the hair is done; pauses cost only a frame or two of contact.
    tipTo(kZone);
    float contact = 3 * 0.6f;
    // The limit of 5 s ends the loop if the fade never completes; the upper bound below then fails
    // instead of the test hanging.
    while (s.object("Level/Task/before")->activeSelf() && contact < 5) {
        s.tw.step();
        contact += 1.0f / 60;
    }
    // The lower limit forgives about one frame of 1/60 s. The upper one leaves nine frames for the
    // contact lost each time the tool leaves and returns.
    EXPECT_GE(contact, 2.5f - 0.02f);
    EXPECT_LE(contact, 2.5f + 0.15f);
    EXPECT_FLOAT_EQ(alpha("Level/Task/after"), 1);
    if (m.interactor["type"] == "CombInteractor") {
        EXPECT_EQ(s.get<eng::SpriteRenderer>("Level/Task/strand")->color, (eng::Color{0.2f, 0.4f, 0.6f, 1}))
            << "the strands take the combed hair's colour";
    }
    if (m.softHapticsPerStay) {
        // 2.5 s at 60 steps a second is about 150 stay steps, so more than 100 shows a buzz on the
        // steps themselves, not one per contact.
        EXPECT_GT(s.haptics("LightImpact") - softBefore, 100);
    }

    tipTo(kAway);
    s.run(0.3f);
    EXPECT_EQ(toolAt(), kToolStart) << "the tool slid out";
    EXPECT_EQ(s.reports(), 1);
    EXPECT_EQ(s.haptics("Selection"), 0) << "no success haptic";
}

// The row's name becomes part of the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Members, HairFadeTest, ::testing::ValuesIn(hairMembers()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- saliva suction

class SalivaTest : public ::testing::Test, public HoldScene {
protected:
    void SetUp() override {
        Json task =
            tool_tests::taskJson("SalivaSuckerManager", "salivaTool",
                                 {{"type", "SalivaToolDrag"}, {"salivaManager", "#task"}, {"colliderObj", "#suction"}},
                                 {zone({{"type", "SalivaInteractor"},
                                        {"manager", "#task"},
                                        {"water", "#water"},
                                        {"objects", {"#d1", "#d2"}}}),
                                  sprite("water"), sprite("d1"), sprite("d2")});
        // The suction is a separate trigger at the tip's position and starts inactive. Moving the
        // tool with tipTo would therefore do nothing here; suck has to press and drag.
        toolOf(task)["children"].push_back({{"id", "suction"},
                                            {"name", "suction"},
                                            {"tag", "Saliva"},
                                            {"active", false},
                                            {"position", {kTipOffset.x, kTipOffset.y}},
                                            {"components", {trigger(0.2f)}}});
        s.load(task);
        s.run(0.6f);
        // Gives one piece of debris a different starting size, which separates shrinking in
        // proportion from shrinking by a fixed amount.
        s.object("Level/Task/d2")->transform()->setLocalScale({0.5f, 0.5f, 1});
        interactor = s.get<glowcare::SalivaInteractor>("Level/Task/zone");
    }
    /// Picks the tool up and holds its suction on the zone.
    void suck(float seconds) {
        s.press(kTool);
        // The press takes the tool at its centre, so sending the finger to (0, 1.6) puts the
        // suction on the zone's centre at (0, 2).
        s.moveFingerTo(kZone - kTipOffset);
        s.run(seconds);
        s.release();
    }
    float scaleOf(const char* id) { return s.object(std::string("Level/Task/") + id)->transform()->localScale().x; }

    glowcare::SalivaInteractor* interactor = nullptr;
};

TEST_F(SalivaTest, SuctionWorksOnlyWhileHeldAndEverythingPausesTogether) {
    suck(0.5f);
    EXPECT_FALSE(s.object("Level/Task/tool/suction")->activeSelf()) << "the suction collider goes with the release";
    float water = scaleOf("water");
    EXPECT_GT(water, 0.1f);
    EXPECT_LT(water, 0.9f);
    // One progress value drives everything: at 0.4 the water and d1 would be at scale 0.6, and d2,
    // which starts at 0.5, at 0.3.
    EXPECT_FLOAT_EQ(interactor->progress, 1 - water);
    EXPECT_FLOAT_EQ(scaleOf("d1"), water) << "the debris shrinks on the same steps as the water";
    EXPECT_FLOAT_EQ(scaleOf("d2"), 0.5f * water);
    EXPECT_FALSE(sfxPlaying());

    // A second with the tool released must change nothing, neither the water nor the debris.
    s.run(1);
    EXPECT_FLOAT_EQ(scaleOf("water"), water);
    EXPECT_FLOAT_EQ(scaleOf("d2"), 0.5f * water);
    EXPECT_EQ(s.reports(), 0);
}

TEST_F(SalivaTest, AllReachZeroInTheSameFrameAndTheTaskClosesOnce) {
    suck(0.5f);
    s.run(0.5f);
    // Resumes after a pause, so the end is reached from a half-finished state. The loop below
    // stops at the first frame in which the water is gone or the flag is set.
    s.press(kTool);
    s.moveFingerTo(kZone - kTipOffset);
    while (!interactor->hasCalledWaterSucked && scaleOf("water") > 0) s.tw.step();
    // Compared exactly and before any further step, so debris that lagged behind the water by one
    // frame would fail.
    EXPECT_EQ(scaleOf("water"), 0);
    EXPECT_EQ(scaleOf("d1"), 0);
    EXPECT_EQ(scaleOf("d2"), 0);
    // The flag may follow one step after the scales reach zero.
    s.tw.step();
    EXPECT_TRUE(interactor->hasCalledWaterSucked);
    s.release();
    s.run(0.6f);
    EXPECT_EQ(s.reports(), 1);
    // One start for each of the two times the suction was applied; the pause between them ended
    // the first.
    EXPECT_EQ(s.played("sounds/suck", false), 2);
    EXPECT_EQ(s.haptics("Selection"), 0);
}

// --- blow-drying

class DryingTest : public ::testing::Test, public HoldScene {
protected:
    // The styled hair starts inactive and is named only by the controller, so finding it active
    // later shows that the interactor's end reached the controller.
    void SetUp() override {
        Json task = tool_tests::taskJson(
            "HairDryer", "dryer", {{"type", "DryerDrag"}, {"dryer", "#task"}},
            {zone({{"type", "DryerInteractor"}, {"manager", "#task"}, {"Tag", "Dryer"}, {"messyHair", "#messy"}}),
             sprite("messy"), Json{{"id", "styled"}, {"name", "styled"}, {"active", false}}},
            {{"messyHairs", "#messy"}, {"styledHairs", "#styled"}});
        tagTip(task, "Dryer");
        s.load(task);
        s.run(0.6f);
        interactor = s.get<glowcare::DryerInteractor>("Level/Task/zone");
    }
    glowcare::DryerInteractor* interactor = nullptr;
};

TEST_F(DryingTest, TwoPassesOfOneAndAHalfSecondsFinishOneSecondIntoTheSecond) {
    pass(1.5f);
    // The margin of 0.05 s is three frames, enough for the steps that tipTo adds around the pass.
    EXPECT_NEAR(interactor->timeElapsed, 1.5f, 0.05f);
    s.run(1);
    EXPECT_NEAR(interactor->timeElapsed, 1.5f, 0.05f) << "time away does not count";
    EXPECT_FALSE(interactor->isTrigger);

    // 1.5 s plus 0.9 s is 2.4 s, still short of 2.5 s; the next 0.2 s crosses it. Had the second
    // away been counted, the hair would be styled well before this.
    tipTo(kZone);
    s.run(0.9f);
    EXPECT_FALSE(interactor->styled);
    s.run(0.2f);
    EXPECT_TRUE(interactor->styled);
    EXPECT_TRUE(s.object("Level/Task/styled")->activeSelf());
    tipTo(kAway);
}

TEST_F(DryingTest, ReportsWhileTheDryerIsStillSlidingOut) {
    tipTo(kZone);
    while (!interactor->styled) s.tw.step();
    tipTo(kAway);
    // The report comes between 0.2 s and 0.3 s after the styling, once the messy hair has faded,
    // while the dryer needs longer to get home.
    s.run(0.2f);
    EXPECT_EQ(s.reports(), 0) << "the messy hair fades first";
    s.run(0.1f);
    EXPECT_EQ(s.reports(), 1);
    // Drying does give the success haptic, unlike the hair fades and the suction above.
    EXPECT_EQ(s.haptics("Selection"), 1);
    EXPECT_LT(alpha("Level/Task/messy"), 0.01f);
    EXPECT_NE(toolAt(), kToolStart) << "the report does not wait for the slide-out";
    // Lets the slide-out finish as well, to show that its landing does not report a second time.
    s.run(0.3f);
    EXPECT_EQ(toolAt(), kToolStart);
    EXPECT_EQ(s.reports(), 1);
}

}  // namespace
