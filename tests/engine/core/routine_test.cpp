/*
 * Checks the coroutines that components start with StartRoutine: waits on game time, real time and
 * the next frame, nesting, and early ends. Stepper counts the waits it has passed, so a test runs
 * the world and reads how far a routine got. A routine is tied to its owner: disabling or
 * destroying the object ends it, and liveCount() drops to zero.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

struct Stepper : eng::Component {
    int steps = 0;
    bool finished = false;
    eng::Routine counting(float wait, bool real) {
        for (int i = 0; i < 3; ++i) {
            co_await (real ? eng::realSeconds(wait) : eng::seconds(wait));
            ++steps;
        }
        finished = true;
    }
    eng::Routine inner() {
        co_await eng::nextFrame();
        ++steps;
    }
    eng::Routine outer() {
        co_await inner();
        co_await inner();
        finished = true;
    }
};

TEST(RoutineTest, WaitsGameTimeAndStopsOnDisable) {
    TestWorld tw(false);
    auto* s = tw.create("S")->AddComponent<Stepper>();
    s->StartRoutine(s->counting(0.5f, false));
    // Past the first wait, due at 0.5 s, and well short of the second.
    tw.run(0.55f);
    EXPECT_EQ(s->steps, 1);
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    // Long enough for the two waits that were left, had enabling the object resumed them.
    tw.run(2.0f);
    EXPECT_EQ(s->steps, 1) << "a disabled object's routines stop for good";
    EXPECT_EQ(tw.world().routines().liveCount(), 0u);
}

TEST(RoutineTest, StopsWhenTheOwnerIsDestroyed) {
    TestWorld tw(false);
    auto* s = tw.create("S")->AddComponent<Stepper>();
    s->StartRoutine(s->counting(0.1f, false));
    eng::Destroy(s->gameObject());
    // Destroy is deferred, so the routine goes when this frame ends.
    tw.step();
    EXPECT_EQ(tw.world().routines().liveCount(), 0u);
    tw.run(1.0f);
}

TEST(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsDoNot) {
    struct Case {
        bool real;
        int expected;
    };
    for (Case c : {Case{false, 0}, Case{true, 3}}) {
        TestWorld tw(false);
        eng::Time::setTimeScale(0);
        auto* s = tw.create("S")->AddComponent<Stepper>();
        s->StartRoutine(s->counting(0.2f, c.real));
        // Three waits of 0.2 s need 0.6 s, so the real-time routine finishes within this second.
        tw.run(1.0f);
        EXPECT_EQ(s->steps, c.expected) << (c.real ? "real" : "scaled");
        eng::Time::setTimeScale(1);
    }
}

TEST(RoutineTest, NestedRoutinesRunInSequence) {
    TestWorld tw(false);
    auto* s = tw.create("S")->AddComponent<Stepper>();
    s->StartRoutine(s->outer());
    EXPECT_EQ(s->steps, 0);
    tw.step();
    EXPECT_EQ(s->steps, 1);
    // outer() goes on in the same frame in which inner() ends, so this step completes the second
    // inner() and outer() as well.
    tw.step();
    EXPECT_EQ(s->steps, 2);
    EXPECT_TRUE(s->finished);
}

struct SelfStopper : eng::Component {
    int after = 0;
    eng::Routine run() {
        co_await eng::nextFrame();
        gameObject()->SetActive(false);  // stops this very routine while it runs
        ++after;
        co_await eng::nextFrame();
        ++after;
    }
};

TEST(RoutineTest, ARoutineThatDisablesItsOwnObjectEndsAtItsNextWait) {
    TestWorld tw(false);
    auto* s = tw.create("S")->AddComponent<SelfStopper>();
    s->StartRoutine(s->run());
    tw.step(5);
    // One, not zero: the code between the disabling and the next co_await still runs.
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(tw.world().routines().liveCount(), 0u);
}

}  // namespace
