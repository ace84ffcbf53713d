#include "services/completions.h"

#include <algorithm>

namespace services {

void JobQueue::push(double due, std::function<void()> run) { jobs_.push_back({due, next_++, std::move(run)}); }

bool JobQueue::popDue(double now, std::function<void()>& run) {
    auto earliest = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    });
    if (earliest == jobs_.end() || earliest->due > now) return false;
    run = std::move(earliest->run);
    jobs_.erase(earliest);
    return true;
}

bool JobQueue::hasDue(double now) const {
    return std::any_of(jobs_.begin(), jobs_.end(), [now](const Job& j) { return j.due <= now; });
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

void MainLoopCompletions::settle() {
    double now = 0;
    {
        std::lock_guard lock(mutex_);
        now = now_;
    }
    frame(now);
}

void MainLoopCompletions::stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    queue_.clear();
}

WorkerCompletions::WorkerCompletions() : worker_([this] { run(); }) {}

WorkerCompletions::~WorkerCompletions() { stop(); }

void WorkerCompletions::after(double delay, std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        queue_.push(now_ + std::max(0.0, delay), std::move(job));
    }
    wake_.notify_one();
}

void WorkerCompletions::frame(double unscaledNow) {
    {
        std::lock_guard lock(mutex_);
        now_ = unscaledNow;
    }
    wake_.notify_one();
}

void WorkerCompletions::settle() {
    wake_.notify_one();
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [&] { return stopped_ || (!running_ && !queue_.hasDue(now_)); });
}

void WorkerCompletions::stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        queue_.clear();
    }
    wake_.notify_one();
    settled_.notify_all();
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

void WorkerCompletions::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        std::function<void()> job;
        settled_.notify_all();
        wake_.wait(lock, [&] { return stopped_ || queue_.popDue(now_, job); });
        if (stopped_) return;
        running_ = true;
        lock.unlock();
        job();
        lock.lock();
        running_ = false;
    }
}

std::unique_ptr<Completions> makeCompletions(bool onWorkerThread) {
    if (onWorkerThread) return std::make_unique<WorkerCompletions>();
    return std::make_unique<MainLoopCompletions>();
}

}  // namespace services
