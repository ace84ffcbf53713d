// The application-not-responding watchdog: a heartbeat keeps it quiet, a stall is reported once,
// a suspended application is never reported, and its thread notices a real stall and stops cleanly.
#include "game/shell/anr_watchdog.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"

namespace {

using glowcare::AnrWatchdog;
using namespace std::chrono_literals;

TEST(AnrWatchdogTest, ReportsEachStallOnceAndNeverWhileSuspended) {
    AnrWatchdog dog({5000ms, 250ms});
    eng::LogCapture log;
    const auto t0 = AnrWatchdog::Clock::now();
    dog.check(t0);

    struct Step {
        std::chrono::milliseconds at;
        bool beat;
        bool suspended;
        bool reports;
    };
    const Step steps[] = {
        {3000ms, true, false, false},    // advancing
        {7900ms, false, false, false},   // 4.9 s without a beat
        {8100ms, false, false, true},    // 5.1 s: stalled
        {9000ms, false, false, false},   // still the same stall
        {9500ms, true, false, false},    // back
        {20000ms, false, true, false},   // in the background for a long time
        {24000ms, false, false, false},  // returned: its time starts afresh
        {29500ms, false, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at.count());
        if (s.beat) dog.beat();
        dog.setSuspended(s.suspended);
        EXPECT_EQ(dog.check(t0 + s.at), s.reports);
    }
    EXPECT_EQ(dog.stallCount(), 2);
    EXPECT_TRUE(
        log.contains(eng::LogLevel::Error, "application not responding: the main loop has not advanced for 5.1 s"));
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "responding again after 6.5 s"));
}

TEST(AnrWatchdogTest, ItsThreadNoticesAStalledLoopAndStopsCleanly) {
    // Quiet while the loop beats is the table above; here the thread itself has to notice.
    AnrWatchdog dog({100ms, 10ms});
    dog.start();
    EXPECT_TRUE(dog.running());
    dog.beat();
    for (int waited = 0; dog.stallCount() == 0 && waited < 10000; waited += 10) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(dog.stallCount(), 1);
    dog.stop();
    EXPECT_FALSE(dog.running());
    dog.stop();  // a second stop is harmless
}

}  // namespace
