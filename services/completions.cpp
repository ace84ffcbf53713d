/*
 * Holds delayed jobs and runs them when the app publishes a frame, either on the calling thread or
 * on a worker. Both kinds stamp a job with its due time and the current frame number, then share
 * one queue that picks what may run. A mutex guards the queue, clock and frame count, and is
 * released while a job runs, so a job can post further ones.
 */
#include "services/completions.h"

#include <algorithm>

namespace services {

void JobQueue::push(double due, std::uint64_t frame, std::function<void()> run) {
    jobs_.push_back({due, frame, next_++, std::move(run)});
}

std::vector<JobQueue::Job>::const_iterator JobQueue::earliestDue(double now, std::uint64_t frame) const {
    auto best = jobs_.end();
    for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
        // A job posted in frame 3 is passed over until frame 4 even with zero delay, so a job that
        // reposts itself cannot keep a frame going forever.
        if (it->due > now || it->postedInFrame >= frame) continue;
        if (best == jobs_.end() || it->due < best->due || (it->due == best->due && it->order < best->order)) best = it;
    }
    return best;
}

bool JobQueue::hasDue(double now, std::uint64_t frame) const { return earliestDue(now, frame) != jobs_.end(); }

bool JobQueue::popDue(double now, std::uint64_t frame, std::function<void()>& run) {
    auto earliest = earliestDue(now, frame);
    if (earliest == jobs_.end()) return false;
    auto it = jobs_.begin() + (earliest - jobs_.cbegin());
    run = std::move(it->run);
    jobs_.erase(it);
    return true;
}

void MainLoopCompletions::after(double delay, std::function<void()> job) {
    std::lock_guard lock(mutex_);
    // Negative delays count as zero. With the clock at 10, a delay of 0.5 is due at 10.5: a frame
    // at 10.4 leaves it, one at 10.6 runs it.
    if (!stopped_) queue_.push(now_ + std::max(0.0, delay), frame_, std::move(job));
}

void MainLoopCompletions::frame(double unscaledNow) {
    {
        std::lock_guard lock(mutex_);
        now_ = unscaledNow;
        ++frame_;
    }
    std::function<void()> job;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            // Checked again before each job, so one that calls stop() ends the loop.
            if (stopped_ || !queue_.popDue(now_, frame_, job)) return;
        }
        job();
    }
}

void MainLoopCompletions::stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    queue_.clear();
}

WorkerCompletions::WorkerCompletions(std::function<void()> beforeEachJob)
    : beforeEachJob_(std::move(beforeEachJob)), worker_([this] { run(); }) {}

WorkerCompletions::~WorkerCompletions() { stop(); }

void WorkerCompletions::after(double delay, std::function<void()> job) {
    std::lock_guard lock(mutex_);
    if (!stopped_) queue_.push(now_ + std::max(0.0, delay), frame_, std::move(job));
}

void WorkerCompletions::frame(double unscaledNow) {
    std::unique_lock lock(mutex_);
    now_ = unscaledNow;
    ++frame_;
    if (stopped_ || !queue_.hasDue(now_, frame_)) return;
    wake_.notify_one();
    // Blocks the caller until the due jobs are done; stop() also releases it.
    idle_.wait(lock, [&] { return stopped_ || (!running_ && !queue_.hasDue(now_, frame_)); });
}

void WorkerCompletions::stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        queue_.clear();
    }
    wake_.notify_one();
    idle_.notify_all();
    // A job may call stop() on the worker itself, which cannot join itself.
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

void WorkerCompletions::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        std::function<void()> job;
        // The predicate takes the job as it tests for one, and tests stopped_ first.
        wake_.wait(lock, [&] { return stopped_ || queue_.popDue(now_, frame_, job); });
        if (stopped_) return;
        // Set under the same lock as the pop, so frame() cannot mistake an emptied queue for
        // finished work.
        running_ = true;
        lock.unlock();
        if (beforeEachJob_) beforeEachJob_();
        job();
        job = nullptr;  // what it holds goes before the lock is taken again
        lock.lock();
        running_ = false;
        idle_.notify_all();
    }
}

std::unique_ptr<Completions> makeCompletions(bool onWorkerThread) {
    if (onWorkerThread) return std::make_unique<WorkerCompletions>();
    return std::make_unique<MainLoopCompletions>();
}

}  // namespace services
