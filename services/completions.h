#pragma once
// How the simulated services deliver what the real ones deliver later: after a latency of the app's
// unscaled time, on a worker thread as the real libraries do, or on the main loop (single-threaded
// builds). The services layer advances it once a frame. What is delivered depends only on the app's
// time and frames, never on the machine's load: a job due by a frame runs in that frame (the frame
// waits for the worker), and a job posted while a frame delivers runs at the next frame at the
// earliest, so a service answering at once answers at most once a frame.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace services {

class Completions {
public:
    virtual ~Completions() = default;
    /// Runs `job` once `delay` seconds have passed from the last published time.
    virtual void after(double delay, std::function<void()> job) = 0;
    /// Main thread, once a frame: the app's unscaled time now.
    virtual void frame(double unscaledNow) = 0;
    /// Drops every job that has not run; no job runs after this returns.
    virtual void stop() = 0;
};

/// Jobs in due-time order (posting order among equals).
class JobQueue {
public:
    struct Job {
        double due;
        std::uint64_t postedInFrame;
        std::uint64_t order;
        std::function<void()> run;
    };
    void push(double due, std::uint64_t frame, std::function<void()> run);
    /// Whether a job is due by `now` and was posted before `frame`.
    bool hasDue(double now, std::uint64_t frame) const;
    /// Takes the earliest such job, if any.
    bool popDue(double now, std::uint64_t frame, std::function<void()>& run);
    void clear() { jobs_.clear(); }

private:
    std::vector<Job>::const_iterator earliestDue(double now, std::uint64_t frame) const;
    std::vector<Job> jobs_;
    std::uint64_t next_ = 0;
};

class MainLoopCompletions : public Completions {
public:
    void after(double delay, std::function<void()> job) override;
    void frame(double unscaledNow) override;
    void stop() override;

private:
    std::mutex mutex_;
    JobQueue queue_;
    double now_ = 0;
    std::uint64_t frame_ = 0;
    bool stopped_ = false;
};

class WorkerCompletions : public Completions {
public:
    /// `beforeEachJob` runs on the worker before each job (tests slow the worker down with it).
    explicit WorkerCompletions(std::function<void()> beforeEachJob = {});
    ~WorkerCompletions() override;
    void after(double delay, std::function<void()> job) override;
    void frame(double unscaledNow) override;
    void stop() override;

private:
    void run();
    std::function<void()> beforeEachJob_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;  // the worker has run every job due this frame
    JobQueue queue_;
    double now_ = 0;
    std::uint64_t frame_ = 0;
    bool running_ = false;
    bool stopped_ = false;
    std::thread worker_;
};

std::unique_ptr<Completions> makeCompletions(bool onWorkerThread);

}  // namespace services
