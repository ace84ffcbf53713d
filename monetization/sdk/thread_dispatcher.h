#pragma once
// Hands work from other threads (ad libraries, service completions) to the main thread: a
// lock-guarded queue drained once per frame. An idle frame reads one flag and takes no lock.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "monetization/sdk/tickable.h"

namespace ov {

class IDispatcherService {
public:
    virtual ~IDispatcherService() = default;
    virtual void Enqueue(std::function<void()> action) = 0;
};

class CustomDispatcher : public IDispatcherService, public ITickable {
public:
    CustomDispatcher();
    /// Any thread.
    void Enqueue(std::function<void()> action) override;
    /// Main thread: runs every queued action in order. The queue's lock is held only to take the
    /// waiting actions, never while one runs; an action enqueued from the main thread while the
    /// queue is drained runs in the same pass. A throwing action is logged (or reported) and the
    /// next one runs.
    void Tick() override;
    /// Drops every queued action.
    void clear();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> adEventsQueue;  // guarded by mutex_
    std::vector<std::function<void()>> running_;       // main thread only
    std::atomic<bool> adEventsQueueEmpty{true};
};

class ThreadDispatcher {
public:
    static void Enqueue(std::function<void()> action) { dispatcher().Enqueue(std::move(action)); }
    static ITickable& GetTickable() { return dispatcher(); }
    static CustomDispatcher& dispatcher();
};

}  // namespace ov
