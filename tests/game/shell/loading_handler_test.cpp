// The loading screen: a bar driven by game time alone, the new scene held back until the bar is full,
// the medium-rectangle rule, and a scene that fails to load.
#include "game/shell/loading_handler.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/data/game_data.h"
#include "game/shell/ad_constants.h"
#include "monetization/sdk/monetization_services.h"
#include "support/shell_fixture.h"
#include "support/test_world.h"

namespace {

using glowcare::AllScenes;
using glowcare::LoadingHandler;
using testing_support::ShellState;
using testing_support::TestWorld;

// The loader sits outside the panel because the panel starts inactive. Its numbers set the timing
// used below: 0.5 s of waiting plus 5 s of filling makes the switch due 5.5 s after a request,
// while the marker travels from x = 0 to x = 800.
constexpr const char* kScene = R"({"version":1,"objects":[
  {"id":"canvas","name":"Canvas","components":[{"type":"Canvas"}],"children":[
    {"id":"panel","name":"LoadingPanel","active":false,"components":[{"type":"RectTransform"}],"children":[
      {"id":"fill","name":"Fill","components":[{"type":"RectTransform"},
        {"type":"UIImage","imageType":"Filled","fillMethod":"Horizontal","fillOrigin":"Left"}]},
      {"id":"marker","name":"Marker","components":[{"type":"RectTransform"},{"type":"PulseTween"}]}]}]},
  {"id":"loader","name":"Loader","components":[{"type":"LoadingHandler","LoadingPanel":"#panel",
    "loadingImg":"#fill","slider":"#marker","animWaitTime":0.5,"loadDuration":5,
    "sliderStartPos":[0,0],"sliderEndPos":[800,0]}]}]})";

// A world showing the loading screen as scene "Test", with a one-object "Main" scene ready to be
// loaded. The handler belongs to the first scene, so once the scene has switched the tests ask the
// world and leave the pointer alone.
struct Screen {
    TestWorld tw;
    LoadingHandler* handler = nullptr;

    explicit Screen(bool withMarker = true) {
        tw.writeContent("scenes/Main.json", R"({"version":1,"objects":[{"name":"MenuMark"}]})");
        tw.loadSceneJson(kScene);
        handler = tw.world().Find("Loader")->GetComponent<LoadingHandler>();
        // Taken away before the first step, so the handler runs from its start without a marker.
        if (!withMarker) handler->slider = nullptr;
        tw.step();
    }
    float fill() const { return handler->loadingImg->fillAmount; }
    // -1 lies outside the 0 to 800 track, so a missing marker cannot be mistaken for one at its
    // start.
    float markerX() const { return handler->slider ? handler->slider->anchoredPosition.x : -1; }
    std::string scene() { return tw.world().activeScene().name(); }
};

TEST(LoadingHandlerTest, TheBarFillsInFiveSecondsOfGameTimeAndOnlyThenTheSceneSwitches) {
    struct Case {
        float timeScale;
        bool marker;
    };
    for (Case c : {Case{1, true}, Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << (c.marker ? " with" : " without")
                                        << " marker");
        ShellState state;
        Screen s(c.marker);
        eng::Time::setTimeScale(c.timeScale);
        s.handler->LoadScene(AllScenes::Main);
        EXPECT_TRUE(s.handler->LoadingPanel->activeSelf());
        EXPECT_FLOAT_EQ(s.fill(), 0);

        s.tw.run(0.5f + 2.5f);  // the real-time pause, then half the bar
        // With game time stopped the wait still ends, as it runs in real time, but the bar does
        // not move. Even 10 s more leave the fill at 0 and the old scene active.
        if (c.timeScale == 0) {
            s.tw.run(10);
            EXPECT_FLOAT_EQ(s.fill(), 0);
            if (c.marker) {
                EXPECT_FLOAT_EQ(s.markerX(), 0);
            }
            EXPECT_EQ(s.scene(), "Test");
            continue;
        }
        // 3 s after the request, (3 - 0.5) / 5 = 0.5 of the bar is full.
        EXPECT_NEAR(s.fill(), 0.5f, 0.02f);
        if (c.marker) {
            // Half of the 800 unit track is 400; the margin of 16 is the bar's margin of 0.02
            // times 800.
            EXPECT_NEAR(s.markerX(), 400, 16);
        }
        // The scene was built long ago; it still waits for the full bar.
        s.tw.run(2.4f);
        // Now 5.4 s have passed, and (5.4 - 0.5) / 5 = 0.98 is just short of full.
        EXPECT_LT(s.fill(), 1);
        EXPECT_EQ(s.scene(), "Test");
        if (c.marker) {
            EXPECT_TRUE(eng::tween::isTweening(s.handler->slider->gameObject()));
        }
        // This brings the total to 5.6 s, past the 5.5 s at which the bar is full.
        s.tw.run(0.2f);
        EXPECT_EQ(s.scene(), "Main");
        EXPECT_NE(s.tw.world().Find("MenuMark"), nullptr);
    }
}

TEST(LoadingHandlerTest, ShowsTheMediumRectangleOnlyPastTheRemoteLevelCount) {
    struct Case {
        int unlocked;
        bool mrec;
    };
    // With a limit of 2 the rectangle appears at 3 unlocked levels but not at 2: the count has to
    // be above the limit, not equal to it.
    for (Case c : {Case{1, false}, Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(testing::Message() << c.unlocked << " unlocked");
        ShellState state;
        Screen s;
        // Stored before the request, since LoadScene decides about the rectangle as it is called;
        // the count below is read without any time passing.
        ov::MonetizationServices::Remote::AddOrUpdateValue("ShowMRECAfterXLevels", 2);
        glowcare::GameData::Instance().UnlockedLevels = c.unlocked;
        s.handler->LoadScene(AllScenes::Main);
        EXPECT_EQ(glowcare::AdConstants::showMRECAfterXLevels, 2);
        EXPECT_EQ(state.ads->count("ShowMRec"), c.mrec ? 1 : 0);
    }
}

TEST(LoadingHandlerTest, ASecondRequestWhileLoadingIsIgnored) {
    ShellState state;
    Screen s;
    // The second scene is valid and could load, so its absence at the end comes from the refused
    // request and not from a missing file.
    s.tw.writeContent("scenes/Game.json", R"({"version":1,"objects":[{"name":"GameMark"}]})");
    // A limit of 0 with three levels unlocked makes the first request show the rectangle, so a
    // second request that got through would raise the count to 2.
    ov::MonetizationServices::Remote::AddOrUpdateValue("ShowMRECAfterXLevels", 0);
    glowcare::GameData::Instance().UnlockedLevels = 3;
    s.handler->LoadScene(AllScenes::Main);
    s.tw.run(1);
    s.handler->LoadScene(AllScenes::Game);
    EXPECT_EQ(state.ads->count("ShowMRec"), 1);
    // After 1 s the bar is at (1 - 0.5) / 5 = 0.1; a restart by the second request would have put
    // it back to 0.
    EXPECT_GT(s.fill(), 0) << "the bar keeps filling where it was";
    s.tw.run(5);
    EXPECT_EQ(s.scene(), "Main");
    EXPECT_EQ(s.tw.world().Find("GameMark"), nullptr);
}

TEST(LoadingHandlerTest, ASceneThatFailsToLoadLeavesThePlayerWhereTheyWere) {
    ShellState state;
    Screen s;
    eng::LogCapture log;
    // The file exists but is cut off inside its array, so the load fails on parsing and not on a
    // missing scene.
    s.tw.writeContent("scenes/Game.json", "{ \"version\": 1, \"objects\": [ broken");
    s.handler->LoadScene(AllScenes::Game);
    // 6 s is past the 5.5 s of a normal load, so the switch would have happened by now.
    s.tw.run(6);
    EXPECT_EQ(s.scene(), "Test");
    EXPECT_FALSE(s.handler->LoadingPanel->activeSelf());
    // Requests made during a load are ignored, so this flag has to drop after a failure or the
    // request below would be lost.
    EXPECT_FALSE(s.handler->loading());
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "'Game'"));
    s.handler->LoadScene(AllScenes::Main);
    s.tw.run(6);
    EXPECT_EQ(s.scene(), "Main") << "a later request loads again";
}

}  // namespace
