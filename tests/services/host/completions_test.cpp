/*
 * Tests the two queues that deliver delayed answers: one runs jobs inside the frame call, the
 * other on a worker thread. Jobs are posted with a delay, and time advances only when a frame
 * passes in the current app time, so tests control exactly when something falls due. Real sleeps
 * serve just to give the worker a chance to act. The slow-worker run plays a whole ads session and
 * compares the recorded calls between runs.
 */
#include "services/host/completions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "monetization/ads/ads_manager.h"
#include "monetization/sdk/monetization_initialize_on_load.h"
#include "support/ads_fixture.h"

namespace {

TEST(CompletionsTest, MainLoopRunsDueJobsInDueThenPostingOrder) {
    services::MainLoopCompletions c;
    std::vector<std::string> ran;
    c.after(0.5, [&] { ran.push_back("b"); });
    c.after(0.2, [&] { ran.push_back("a"); });
    c.after(0.5, [&] { ran.push_back("c"); });
    // frame takes the app's time, not the time since the last frame. At 0.3 only the job due at
    // 0.2 runs; at 0.6 both jobs due at 0.5 run, in the order they were posted.
    c.frame(0.3);
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
    c.frame(0.6);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    // Due at 0.7, so the frame at 5 would run it had stop not come first.
    c.after(0.1, [&] { ran.push_back("late"); });
    c.stop();
    c.frame(5);
    EXPECT_EQ(ran.size(), 3u) << "nothing runs after stop";
}

TEST(CompletionsTest, WorkerDeliversOnItsOwnThreadOnceTheAppTimeHasPassed) {
    services::WorkerCompletions c;
    std::atomic<bool> ran{false};
    // Not atomic itself: the job writes it before setting ran, and the test reads it only after
    // seeing ran true, which orders the two accesses.
    std::thread::id where;
    c.after(1.0, [&] {
        where = std::this_thread::get_id();
        ran = true;
    });
    c.frame(0.5);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(ran) << "waits for the app's time, not the wall clock";
    c.frame(1.0);
    // Polls for about a second at least before giving up, since the worker may be scheduled late.
    for (int i = 0; i < 500 && !ran; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(ran);
    EXPECT_NE(where, std::this_thread::get_id());
    c.stop();
}

// A service answering at once (or after a denormal latency) and asking again from its answer must
// not hold the frame: it answers once a frame.
TEST(CompletionsTest, AJobThatPostsItselfAtOnceRunsOnceAFrame) {
    // Adding 1e-320 to a frame time such as 1/60 gives 1/60 again, so this delay is positive yet
    // the reposted job is due at once, just like with 0.
    for (double delay : {0.0, 1e-320}) {
        services::MainLoopCompletions mainLoop;
        services::WorkerCompletions worker;
        for (services::Completions* c :
             {static_cast<services::Completions*>(&mainLoop), static_cast<services::Completions*>(&worker)}) {
            std::atomic<int> runs{0};
            std::function<void()> again = [&] {
                ++runs;
                c->after(delay, again);
            };
            c->after(delay, again);
            for (int frame = 1; frame <= 5; ++frame) {
                c->frame(frame / 60.0);
                // There is no polling here, for the worker either: a job due at once must have run
                // by the time frame returns.
                EXPECT_EQ(runs, frame) << "delay " << delay;
            }
            // The queue still holds a job that refers to again and runs, so it is stopped before
            // they go out of scope.
            c->stop();
        }
    }
}

// The worker is slowed down at random before each job; what reaches the game, and when, must not
// change: every run records the same calls at the same game times.
class SlowWorkerRun : public testing_support::AdsFixture {
public:
    explicit SlowWorkerRun(unsigned seed) : random_(seed) {}
    // Objects of this class are created by hand, not by the test runner, so the pure virtual
    // TestBody needs a body for the class to be instantiated.
    void TestBody() override {}

    std::string play() {
        auto config = fastConfig();
        // The lowest value the config parser accepts, so that refreshes come as often as a config
        // file could ask for.
        config.ads.max.banner.refreshSeconds = 5;
        config.ads.consent.geography = services::ConsentSim::Geography::EEA;
        // The callback sleeps up to 3 ms and draws from this object's generator, so the worker
        // must not outlive the object; play stops it before returning.
        auto slow = std::make_shared<services::WorkerCompletions>([this] {
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random_)));
        });
        launch(config, {.completions = slow});
        startAds();
        ov::AdsManager::ShowBanner();
        ov::AdsManager::ShowMRec();
        ov::MonetizationInitializeOnLoad::GatherConsent();
        settle(11);
        ov::AdsManager::ShowInterstitial("slow_worker");
        settle(1);
        std::string recorded;
        for (auto& line : host->recorder().lines()) recorded += line.dump() + "\n";
        slow->stop();
        return recorded;
    }

private:
    std::mt19937 random_;
};

TEST(CompletionsTest, ASlowWorkerChangesNothingThatReachesTheGame) {
    const std::string first = SlowWorkerRun(1).play();
    // Without this check, runs that recorded no ad being shown could all agree and the comparison
    // would prove little.
    ASSERT_NE(first.find("\"Show\""), std::string::npos) << first;
    for (unsigned seed = 2; seed <= 20; ++seed) {
        const std::string again = SlowWorkerRun(seed).play();
        ASSERT_EQ(again, first) << "run " << seed;
    }
}

TEST(CompletionsTest, WorkerIsSignalledOnlyWhenAJobFallsDue) {
    services::WorkerCompletions c;
    std::atomic<int> ran{0};
    c.after(1.0, [&] { ++ran; });
    // The last of these frames is at 49/60, about 0.82, still short of the job's 1.0.
    for (int frame = 0; frame < 50; ++frame) c.frame(frame / 60.0);
    EXPECT_EQ(c.signals(), 0u) << "frames with nothing due leave the worker asleep";
    c.frame(1.0);
    for (int i = 0; i < 500 && ran == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(ran, 1);
    const auto afterJob = c.signals();
    EXPECT_GE(afterJob, 1u);
    for (int frame = 0; frame < 50; ++frame) c.frame(1.0 + frame / 60.0);
    EXPECT_EQ(c.signals(), afterJob) << "an empty queue wakes nobody";
    // The clock stands at about 1.82 here, so the job is due well before the frame at 2.0.
    c.after(0, [&] { ++ran; });
    c.frame(2.0);
    EXPECT_EQ(ran, 2) << "a job due at once is delivered by the next frame";
    c.stop();
}

// Before the app quits, a worker that lags behind the app's time is waited for: a completion that
// was due (a reward earned) is delivered, not dropped with the worker.
TEST(CompletionsTest, SettleWaitsForEveryDueJobOfALaggingWorker) {
    services::WorkerCompletions c;
    std::atomic<int> ran{0};
    // This job posts another one only after its sleep, so settle cannot just empty the queue once:
    // it must also wait for the running job and for what that job adds.
    c.after(0, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // a busy machine
        c.after(0, [&] { ++ran; });                                   // the event it raises
        ++ran;
    });
    // Adds 100 so that running it too early would show up as 102 instead of 2.
    c.after(5.0, [&] { ran += 100; });
    c.frame(1.0);
    c.settle();
    EXPECT_EQ(ran, 2) << "both due jobs ran; the one due later did not";
    c.stop();

    services::MainLoopCompletions m;
    int mainRan = 0;
    m.frame(1.0);
    // Posted after the last frame, so settle has to run it without a further frame call.
    m.after(0, [&] { ++mainRan; });
    m.settle();
    EXPECT_EQ(mainRan, 1);
}

}  // namespace
