#pragma once
// The app's clock as the simulators see it from any thread: published by the main loop each frame.
#include <atomic>

namespace services {

class SimClock {
public:
    void publish(double gameTime, double unscaledTime) {
        gameTime_.store(gameTime, std::memory_order_relaxed);
        unscaledTime_.store(unscaledTime, std::memory_order_release);
    }
    double gameTime() const { return gameTime_.load(std::memory_order_relaxed); }
    double unscaledTime() const { return unscaledTime_.load(std::memory_order_acquire); }

private:
    std::atomic<double> gameTime_{0};
    std::atomic<double> unscaledTime_{0};
};

}  // namespace services
