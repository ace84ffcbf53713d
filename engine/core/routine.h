#pragma once
// Routines: coroutines owned by a component. They run on the main thread between Update and
// LateUpdate, wait in game time, real time, frames or until a condition, and stop silently when their
// owner's object is disabled or destroyed.
//
//   Routine Fader::fadeOut() {
//       co_await seconds(0.5f);
//       while (alpha > 0) { alpha -= 0.05f; co_await seconds(0.05f); }
//   }
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/coroutine.h"

namespace eng {

class Component;

enum class WaitKind : std::uint8_t { None, GameTime, RealTime, Frames, Condition, Child };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;         // game or real time to wake at
        std::uint64_t frame = 0;  // frame count to wake at
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;   // routine being awaited
        std::coroutine_handle<promise_type> parent;  // routine awaiting this one

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine inside another runs it as a nested step.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

struct WaitSeconds {
    float duration;
    bool realTime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitFrames {
    int frames;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Waits `s` seconds of scaled game time (never elapses at time scale 0).
inline WaitSeconds seconds(float s) { return {s, false}; }
/// Waits `s` seconds of real time, whatever the time scale.
inline WaitSeconds realSeconds(float s) { return {s, true}; }
/// Resumes on the next frame.
inline WaitFrames nextFrame() { return {1}; }
inline WaitFrames frames(int n) { return {n}; }
inline WaitUntil until(std::function<bool()> condition) { return {std::move(condition)}; }

/// Names one started routine; 0 is none. Holds the routine's slot, so stopping one costs nothing
/// however many run, and a serial, so a stale id never stops a later routine in the same slot.
using RoutineId = std::uint64_t;

/// Runs every live routine of a world once per frame, in the order they were kept. Each owner's
/// routines are linked through their slots, so stopping them costs only their own number.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine up to its first wait and keeps it if it has not finished.
    RoutineId start(Component* owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(Component* owner);
    void tick(double gameTime, double realTime, std::uint64_t frame);
    std::size_t liveCount() const;
    void clear();

private:
    static constexpr std::int32_t kNone = -1;
    struct Entry {
        RoutineId id = 0;
        Component* owner = nullptr;
        Routine::Handle root;
        std::int32_t prevOwned = kNone;  // the owner's other routines
        std::int32_t nextOwned = kNone;
    };
    std::uint32_t reserveSlot();
    void link(std::uint32_t slot, Component* owner);
    void unlink(std::uint32_t slot);
    bool advance(Routine::Handle root, double gameTime, double realTime, std::uint64_t frame);
    void kill(std::uint32_t slot);
    static void destroyChain(Routine::Handle root);
    std::vector<Entry> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> order_;  // slots in tick order; freed ones leave at the end of a tick
    std::uint32_t nextSerial_ = 1;
    RoutineId running_ = 0;        // routine whose code is executing right now
    bool runningStopped_ = false;  // it was stopped from inside its own code
};

}  // namespace eng
