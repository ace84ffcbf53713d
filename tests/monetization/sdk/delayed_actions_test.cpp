/*
 * Drives ConcurrentActions by hand, one simulated frame at a time, to pin down when delayed
 * callbacks run and in what order. Tests queue lambdas with a delay and a flag choosing unscaled
 * time, then call frame(), which moves the clock before ticking so that Tick sees the new delta.
 */
#include "monetization/sdk/delayed_actions.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/time.h"
#include "support/sdk_fixture.h"

namespace {

class DelayedActionsTest : public testing_support::SdkFixture {
protected:
    /// Advances the clock a frame and ticks the service, as the runtime does.
    void frame(float dt) {
        tw.world().clock().advance(dt);
        actions.Tick();
    }
    ov::ConcurrentActions actions;
};

// After 0.1 s "early" runs, leaving 0.2 s on "late" and 0.15 s on the third. The 0.25 s frame
// makes both due, and "late" goes first because it was added first, although its delay ends later.
TEST_F(DelayedActionsTest, DueActionsRunInListOrder) {
    std::vector<std::string> ran;
    actions.AddAction([&] { ran.push_back("late"); }, 0.3f, false);
    actions.AddAction([&] { ran.push_back("early"); }, 0.1f, false);
    actions.AddAction([&] { ran.push_back("same frame as late"); }, 0.25f, false);
    frame(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"early"}));
    frame(0.25f);
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "late", "same frame as late"}));
    EXPECT_EQ(actions.pendingCount(), 0u);
}

TEST_F(DelayedActionsTest, UnscaledActionsRunAtTimeScaleZero) {
    eng::Time::setTimeScale(0);
    bool unscaled = false, scaled = false;
    actions.AddAction([&] { unscaled = true; }, 2.0f, true);
    actions.AddAction([&] { scaled = true; }, 2.0f, false);
    // 130 frames of 1/60 s are about 2.17 s, just past the 2 s delay.
    for (int i = 0; i < 130; ++i) frame(1.0f / 60.0f);
    EXPECT_TRUE(unscaled);
    EXPECT_FALSE(scaled);
    // The time scale is set through a static call, so it is put back for the tests that follow.
    eng::Time::setTimeScale(1);
}

TEST_F(DelayedActionsTest, AThrowingActionRunsOnceAndDoesNotBlockTheOthers) {
    int throws = 0, after = 0;
    actions.AddAction(
        [&] {
            ++throws;
            throw std::runtime_error("broken action");
        },
        0.1f, false);
    actions.AddAction([&] { ++after; }, 0.1f, false);
    frame(0.2f);
    // The second frame would raise the count to 2 if the throwing action had stayed in the list.
    frame(0.2f);
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "[SDK] Exception > Message : broken action"));
}

TEST_F(DelayedActionsTest, ARecordAddedDuringTheWalkLosesThisFramesDelta) {
    std::vector<std::string> ran;
    actions.AddAction(
        [&] {
            ran.push_back("outer");
            actions.AddAction([&] { ran.push_back("inner"); }, 0.1f, false);
        },
        0.0f, false);
    // The inner action joins the list during this tick, is reached by the same walk and is charged
    // the whole 0.1 s, which uses up its delay at once.
    frame(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

}  // namespace
