/*
 * Watches the main loop from a second thread that wakes every poll interval and compares the beat
 * counter with the value it last saw. The main loop touches just atomics, while the remaining
 * stall state belongs to the checking side. The mutex and condition variable serve to end the
 * thread promptly.
 */
#include "game/shell/anr_watchdog.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/threads.h"

namespace glowcare {
namespace {
std::string secondsText(AnrWatchdog::Clock::duration d) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::chrono::duration<double>(d).count());
    return text;
}
}  // namespace

AnrWatchdog::AnrWatchdog(Settings settings) : settings_(settings), lastAdvance_(Clock::now()) {}

// A std::thread destroyed while still joinable terminates the program, so the thread is joined
// first.
AnrWatchdog::~AnrWatchdog() { stop(); }

void AnrWatchdog::start() {
    // Without threads nothing can watch a stalled main loop; the browser watches its pages itself.
    if (!eng::kThreadsAvailable || thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }
    // Set before the thread exists, so time spent stopped does not count as a stall.
    seenBeats_ = beats_.load();
    lastAdvance_ = Clock::now();
    stalled_ = false;
    thread_ = std::thread([this] { run(); });
}

void AnrWatchdog::stop() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void AnrWatchdog::setSuspended(bool suspended) { suspended_.store(suspended); }

void AnrWatchdog::run() {
    std::unique_lock lock(mutex_);
    // wait_for returns false on a timeout, which leads to a check, and true once stopping_ is set,
    // which ends the loop. The lock is released during the check so that stop can set the flag
    // meanwhile.
    while (!wake_.wait_for(lock, settings_.poll, [this] { return stopping_; })) {
        lock.unlock();
        check(Clock::now());
        lock.lock();
    }
}

bool AnrWatchdog::check(Clock::time_point now) {
    const std::uint64_t beats = beats_.load(std::memory_order_relaxed);
    const bool suspended = suspended_.load();
    // wasSuspended_ covers the first check after a return: a minute in the background restarts the
    // clock instead of counting as a stall.
    if (beats != seenBeats_ || suspended || wasSuspended_) {
        // A suspended loop is not stuck; on return its time starts afresh.
        if (stalled_ && beats != seenBeats_)
            eng::Log::warning("the main loop is responding again after " + secondsText(now - lastAdvance_) + " s");
        seenBeats_ = beats;
        lastAdvance_ = now;
        stalled_ = false;
        wasSuspended_ = suspended;
        return false;
    }
    // With the default 5000 ms, silence of 4.9 s passes and 5 s is reported. stalled_ then blocks
    // repeats until a beat or a suspension clears it.
    if (stalled_ || now - lastAdvance_ < settings_.timeout) return false;
    stalled_ = true;
    stalls_.fetch_add(1);
    eng::Log::error("application not responding: the main loop has not advanced for " +
                    secondsText(now - lastAdvance_) + " s");
    return true;
}

}  // namespace glowcare
