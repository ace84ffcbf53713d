/*
 * Tests the component that drives the SDK from the engine's frame loop. Each frame it drains work
 * posted to the dispatcher and then ticks the delayed actions; it also passes on focus and pause
 * changes and clears remote settings when destroyed. SetUp only attaches the component, so a test
 * must step a frame before relying on what it sets up.
 */
#include "monetization/sdk/monetization_runtime.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/data/scene_manager.h"
#include "monetization/sdk/delayed_actions.h"
#include "monetization/sdk/monetization_services.h"
#include "monetization/sdk/thread_dispatcher.h"
#include "support/sdk_fixture.h"

namespace {

class RuntimeTest : public testing_support::SdkFixture {
protected:
    void SetUp() override {
        installServices();
        runtime = tw.world().CreateObject("MonetizationObject")->AddComponent<ov::MonetizationRuntime>();
    }
    ov::MonetizationRuntime* runtime = nullptr;
};

TEST_F(RuntimeTest, TicksPostedWorkBeforeDelayedWorkEveryFrame) {
    std::vector<std::string> ran;
    // The delayed action is queued first and has no delay, so seeing "posted" ahead of it shows
    // that the order comes from the runtime, not from the order of queueing.
    ov::DelayedActionManager::Add([&] { ran.push_back("delayed"); }, 0, true);
    ov::MonetizationServices::Dispatcher::Add([&] { ran.push_back("posted"); });
    EXPECT_TRUE(ran.empty()) << "queued work waits for the runtime's first frame";
    tw.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"posted", "delayed"}));
    EXPECT_EQ(runtime->tickablesCount, 2) << "no internet check with the game's ViaCode panel";
}

TEST_F(RuntimeTest, SurvivesSceneLoads) {
    tw.step();
    ASSERT_TRUE(tw.world().require<eng::SceneManager>().LoadSceneNow("Boot"));
    tw.step();
    EXPECT_NE(tw.world().Find("MonetizationObject"), nullptr);
}

TEST_F(RuntimeTest, ForwardsTheApplicationCycle) {
    tw.step();
    std::vector<bool> focus;
    ov::MonetizationRuntime::OnAppFocus.add([&](bool f) { focus.push_back(f); });
    tw.world().setApplicationFocus(false);
    tw.world().setApplicationPause(true);
    tw.world().setApplicationPause(false);
    tw.world().setApplicationFocus(true);
    // Only the two focus changes reach this event; the pause changes between them show up in the
    // log lines checked below.
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    for (const char* line :
         {"[AppCycle] OnApplicationFocus : False", "[AppCycle] OnApplicationPause : True",
          "[AppCycle] OnApplicationPause : False", "[AppCycle] OnApplicationFocus : True",
          "[Admob] AppStateChanged: Background", "[Admob] AppStateChanged: Foreground", "[SDK] AppOpen Left: "})
        EXPECT_TRUE(log.contains(line)) << line;
}

TEST_F(RuntimeTest, DestroyingItDropsTheRemoteSettings) {
    tw.step();
    ov::RemoteConfigManager::AddOrUpdateValue("Key", 3);
    eng::Destroy(runtime->gameObject());
    // The destruction is checked only after another frame has passed.
    tw.step();
    // The value 3 set above must be gone, so the lookup falls back to its static source.
    EXPECT_EQ(ov::RemoteConfigManager::GetRemoteValue<int>("Key").Source, ov::FetchSource::StaticValue);
    // Cleared so that only lines caused by the pause below can count.
    log.clear();
    tw.world().setApplicationPause(true);
    EXPECT_FALSE(log.contains("AppStateChanged")) << "unsubscribed from the notifier";
}

}  // namespace
