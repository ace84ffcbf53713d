/*
 * Runs jobs once their delay has passed, either inside frame on its caller's thread or on a worker
 * thread. The clock is the value last passed to frame, so a delay counts from the latest frame.
 * Both kinds run a job with the mutex released, so a job may itself call after; stopping drops the
 * jobs still queued.
 */
#include "services/host/completions.h"

#include <algorithm>

namespace services {

void JobQueue::push(double due, std::function<void()> run) { jobs_.push_back({due, next_++, std::move(run)}); }

// Equal due times go in push order: with jobs due at 2.0, 1.5 and 1.5 and now at 1.5, two calls
// take the 1.5s, first pushed first, and a third returns false.
bool JobQueue::popDue(double now, std::function<void()>& run) {
    auto earliest = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    });
    if (earliest == jobs_.end() || earliest->due > now) return false;
    run = std::move(earliest->run);
    jobs_.erase(earliest);
    return true;
}

bool JobQueue::anyDue(double now) const {
    return std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.due <= now; });
}

void MainLoopCompletions::after(double delay, std::function<void()> job) {
    std::lock_guard lock(mutex_);
    if (!stopped_) queue_.push(now_ + std::max(0.0, delay), std::move(job));
}

void MainLoopCompletions::frame(double unscaledNow) {
    std::function<void()> job;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            now_ = unscaledNow;
            if (stopped_ || !queue_.popDue(unscaledNow, job)) return;
        }
        job();
    }
}

void MainLoopCompletions::stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    queue_.clear();
}

WorkerCompletions::WorkerCompletions() : worker_([this] { run(); }) {}

WorkerCompletions::~WorkerCompletions() { stop(); }

// The worker sleeps until a job falls due: waking it for anything else costs a kernel round trip a
// frame for nothing.
void WorkerCompletions::signal() {
    ++signals_;
    wake_.notify_one();
}

void WorkerCompletions::after(double delay, std::function<void()> job) {
    bool due = false;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        const double at = now_ + std::max(0.0, delay);
        queue_.push(at, std::move(job));
        // Only a job with no delay is due at once: at 10.0 a delay of 0.5 gives 10.5 and leaves
        // the wake-up to a later frame.
        due = at <= now_;
    }
    if (due) signal();
}

void WorkerCompletions::frame(double unscaledNow) {
    bool due = false;
    {
        std::lock_guard lock(mutex_);
        now_ = unscaledNow;
        due = !stopped_ && queue_.anyDue(now_);
    }
    if (due) signal();
}

void WorkerCompletions::stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        queue_.clear();
    }
    signal();
    // A job can call stop on the worker itself, and a thread cannot join itself.
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

void WorkerCompletions::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        std::function<void()> job;
        // The predicate takes the job out while the lock is held and is tested before each sleep,
        // so one signal is enough for several due jobs.
        wake_.wait(lock, [&] { return stopped_ || queue_.popDue(now_, job); });
        if (stopped_) return;
        lock.unlock();
        job();
        lock.lock();
    }
}

std::unique_ptr<Completions> makeCompletions(bool onWorkerThread) {
    if (onWorkerThread) return std::make_unique<WorkerCompletions>();
    return std::make_unique<MainLoopCompletions>();
}

}  // namespace services
