#pragma once
// How the simulated services deliver what the real ones deliver later: after a latency of the app's
// unscaled time, on a worker thread as the real libraries do, or on the main loop (single-threaded
// builds). The services layer advances it once a frame.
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
    /// Main thread: returns once every job due by the last published time has run (a worker
    /// that lags behind is waited for), so nothing already delivered is lost when the app quits.
    virtual void settle() = 0;
    /// Drops every job that has not run; no job runs after this returns.
    virtual void stop() = 0;
};

/// Jobs in due-time order (posting order among equals).
class JobQueue {
public:
    struct Job {
        double due;
        std::uint64_t order;
        std::function<void()> run;
    };
    void push(double due, std::function<void()> run);
    /// Takes the earliest job due by `now`, if any.
    bool popDue(double now, std::function<void()>& run);
    /// Whether a job is due by `now`.
    bool hasDue(double now) const;
    void clear() { jobs_.clear(); }

private:
    std::vector<Job> jobs_;
    std::uint64_t next_ = 0;
};

class MainLoopCompletions : public Completions {
public:
    void after(double delay, std::function<void()> job) override;
    void frame(double unscaledNow) override;
    void settle() override;
    void stop() override;

private:
    std::mutex mutex_;
    JobQueue queue_;
    double now_ = 0;
    bool stopped_ = false;
};

class WorkerCompletions : public Completions {
public:
    WorkerCompletions();
    ~WorkerCompletions() override;
    void after(double delay, std::function<void()> job) override;
    void frame(double unscaledNow) override;
    void settle() override;
    void stop() override;

private:
    void run();
    std::mutex mutex_;
    std::condition_variable wake_, settled_;
    JobQueue queue_;
    double now_ = 0;
    bool stopped_ = false;
    bool running_ = false;  // a job is being run
    std::thread worker_;
};

std::unique_ptr<Completions> makeCompletions(bool onWorkerThread);

}  // namespace services
