/*
 * Exercises the hidden tap gesture that turns SDK logging on. SetUp puts the debugger on an object
 * and steps a frame, then the tests send taps through the simulated screen and read the result
 * from MonetizationConstants::UseLogs().
 */
#include "monetization/sdk/monetization_debugger.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/data/scene_manager.h"
#include "monetization/sdk/monetization_constants.h"
#include "support/sdk_fixture.h"

namespace {

class LogSwitchTest : public testing_support::SdkFixture {
protected:
    void SetUp() override {
        installServices();
        tw.world().CreateObject("MonetizationDebugger")->AddComponent<ov::MonetizationDebugger>();
        tw.step();
    }
    // A tap takes three frames: one with the finger down, two after its release. Five taps are 15
    // frames, a quarter of a second at 60 frames a second, so they fit well inside the time limit.
    void tapLowerRight(int times) {
        for (int i = 0; i < times; ++i) {
            tw.press(1000, 1800);
            tw.step();
            tw.release();
            tw.step(2);
        }
    }
};

TEST_F(LogSwitchTest, FiveTapsInTheLowerRightCornerTurnLogsOn) {
    tapLowerRight(4);
    EXPECT_FALSE(ov::MonetizationConstants::UseLogs()) << "four taps do not";
    tapLowerRight(1);
    EXPECT_TRUE(ov::MonetizationConstants::UseLogs());
    EXPECT_EQ(recorded("Toast", "Show").back()["message"], "Logs Enabled");
    // Console verbosity is a static setting, so it is reset to keep it from carrying over into
    // later tests.
    eng::Log::setConsoleVerbose(false);
}

TEST_F(LogSwitchTest, TheSwitchOutlivesTheSceneThatBroughtItUp) {
    tw.writeContent("scenes/build.json", R"({"version": 1, "scenes": ["Boot", "Splash"]})");
    tw.writeContent("scenes/Splash.json", R"({"version": 1, "objects": [{"name": "Logo"}]})");
    eng::SceneManager scenes(tw.world());
    ASSERT_TRUE(scenes.LoadSceneNow("Splash"));
    tw.step();
    // Splash holds only a Logo object, so a debugger found here must be the one made in SetUp,
    // carried across the load.
    ASSERT_NE(tw.world().Find("MonetizationDebugger"), nullptr);
    tapLowerRight(5);
    EXPECT_TRUE(ov::MonetizationConstants::UseLogs());
    eng::Log::setConsoleVerbose(false);
}

TEST_F(LogSwitchTest, TapsElsewhereOrAfterTenSecondsDoNothing) {
    for (int i = 0; i < 5; ++i) {
        // Same height as the valid taps, but x is 100 instead of 1000, so only the side of the
        // screen differs.
        tw.press(100, 1800);
        tw.step();
        tw.release();
        tw.step(2);
    }
    EXPECT_FALSE(ov::MonetizationConstants::UseLogs());
    // The taps after this wait are in the right corner, so only the elapsed time can explain why
    // logs stay off.
    tw.run(10);
    tapLowerRight(5);
    EXPECT_FALSE(ov::MonetizationConstants::UseLogs());
}

}  // namespace
