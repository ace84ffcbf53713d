#pragma once
// An application-not-responding watchdog: a thread of its own that notices when the main loop has
// stopped advancing (no heartbeat for `timeout`) and logs it once per stall, and logs again when the
// loop comes back. A suspended watchdog (the application in the background) reports nothing.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace glowcare {

class AnrWatchdog {
public:
    using Clock = std::chrono::steady_clock;
    struct Settings {
        std::chrono::milliseconds timeout{5000};
        std::chrono::milliseconds poll{250};
    };

    AnrWatchdog() : AnrWatchdog(Settings{}) {}
    explicit AnrWatchdog(Settings settings);
    ~AnrWatchdog();
    AnrWatchdog(const AnrWatchdog&) = delete;
    AnrWatchdog& operator=(const AnrWatchdog&) = delete;

    /// Starts the watching thread and returns at once; a second call does nothing.
    void start();
    /// Wakes the thread and waits for it to end.
    void stop();
    bool running() const { return thread_.joinable(); }

    /// The main loop advanced (any thread; cheap).
    void beat() { beats_.fetch_add(1, std::memory_order_relaxed); }
    void setSuspended(bool suspended);

    /// Stalls reported so far.
    int stallCount() const { return stalls_.load(); }
    /// One look at the heartbeat at `now` (the thread's step; tests call it with their own times).
    /// True when it reported a new stall.
    bool check(Clock::time_point now);

private:
    void run();

    Settings settings_;
    std::atomic<std::uint64_t> beats_{0};
    std::atomic<bool> suspended_{false};
    std::atomic<int> stalls_{0};
    // Touched by the checking side only.
    std::uint64_t seenBeats_ = 0;
    Clock::time_point lastAdvance_{};
    bool stalled_ = false;
    bool wasSuspended_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace glowcare
