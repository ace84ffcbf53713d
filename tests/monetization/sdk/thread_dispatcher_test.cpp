/*
 * Covers the queue that brings work from other threads to the thread calling Tick. Enqueue may be
 * called from anywhere, including from a running action, while actions run only inside Tick, in
 * the order they were queued. The last test checks where an action's exception is reported.
 */
#include "monetization/sdk/thread_dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/data/prefs.h"
#include "support/sdk_fixture.h"

namespace {

class ThreadDispatcherTest : public testing_support::SdkFixture {};

TEST_F(ThreadDispatcherTest, BackgroundActionsRunInOrderOnTheNextTick) {
    ov::CustomDispatcher dispatcher;
    std::vector<int> ran;
    std::thread worker([&] {
        dispatcher.Enqueue([&] { ran.push_back(1); });
        dispatcher.Enqueue([&] { ran.push_back(2); });
    });
    // Joining first makes both enqueues complete and ensures that the empty list below is not just
    // a matter of timing.
    worker.join();
    EXPECT_TRUE(ran.empty());
    dispatcher.Tick();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(ThreadDispatcherTest, ActionsEnqueuedWhileDrainingRunInTheSamePass) {
    ov::CustomDispatcher dispatcher;
    std::vector<std::string> ran;
    dispatcher.Enqueue([&] {
        ran.push_back("first");
        dispatcher.Enqueue([&] { ran.push_back("posted by first"); });
    });
    dispatcher.Enqueue([&] { ran.push_back("second"); });
    dispatcher.Tick();
    // Work posted by a running action goes behind what was already waiting, yet still runs before
    // Tick returns.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted by first"}));
}

TEST_F(ThreadDispatcherTest, AnotherThreadCanEnqueueWhileAnActionRuns) {
    // The queue's lock is not held while actions run, so a library thread is never held up.
    ov::CustomDispatcher dispatcher;
    bool posted = false;
    // The action waits for a thread that itself enqueues. If Tick held the lock here, that thread
    // could never finish and the test would hang instead of failing.
    dispatcher.Enqueue([&] { std::thread([&] { dispatcher.Enqueue([&] { posted = true; }); }).join(); });
    dispatcher.Tick();
    EXPECT_TRUE(posted);
}

TEST_F(ThreadDispatcherTest, AThrowingActionIsReportedAndTheNextOneRuns) {
    installServices();
    struct Case {
        int useLogs;
        bool logged;
    };
    // An exception goes to one place only: to AppMetrica with logs off, to the error log with logs
    // on.
    for (Case c : {Case{0, false}, Case{1, true}}) {
        tw.prefs().SetInt("UseLogs", c.useLogs);
        log.clear();
        ov::CustomDispatcher dispatcher;
        bool nextRan = false;
        dispatcher.Enqueue([] { throw std::runtime_error("boom"); });
        dispatcher.Enqueue([&] { nextRan = true; });
        // Recorded calls pile up over both passes, so the check uses the increase instead of the
        // total.
        const std::size_t reportsBefore = recorded("AppMetrica", "ReportUnhandledException").size();
        dispatcher.Tick();
        EXPECT_TRUE(nextRan);
        EXPECT_EQ(log.contains(eng::LogLevel::Error, "[Dispatcher] Exception > Message : boom"), c.logged);
        EXPECT_EQ(recorded("AppMetrica", "ReportUnhandledException").size() - reportsBefore, c.logged ? 0u : 1u);
    }
}

}  // namespace
