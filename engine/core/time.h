#pragma once
// Frame time as game code reads it. Game time is scaled by the time scale; unscaled and real time are
// not. The main loop advances the clock; game code never reads the wall clock.
#include <cstdint>

namespace eng {

struct Clock {
    double time = 0;  // scaled game time, seconds
    double unscaledTime = 0;
    double realtime = 0;  // real seconds since start-up (what the loop measured)
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    std::uint64_t frameCount = 0;

    /// Starts a frame that took `unscaledDt` real seconds.
    void advance(float unscaledDt) {
        unscaledDeltaTime = unscaledDt;
        deltaTime = unscaledDt * timeScale;
        unscaledTime += unscaledDt;
        realtime += unscaledDt;
        time += deltaTime;
        ++frameCount;
    }
};

/// Static view of the current world's clock.
class Time {
public:
    static float deltaTime() { return clock().deltaTime; }
    static float unscaledDeltaTime() { return clock().unscaledDeltaTime; }
    static float time() { return static_cast<float>(clock().time); }
    static double timeAsDouble() { return clock().time; }
    static float unscaledTime() { return static_cast<float>(clock().unscaledTime); }
    static double realtimeSinceStartup() { return clock().realtime; }
    static float timeScale() { return clock().timeScale; }
    static void setTimeScale(float scale) { clock().timeScale = scale < 0 ? 0 : scale; }
    static float fixedDeltaTime() { return clock().fixedDeltaTime; }
    static void setFixedDeltaTime(float dt) { clock().fixedDeltaTime = dt; }
    static std::uint64_t frameCount() { return clock().frameCount; }

    static Clock& clock();
    static void bind(Clock* clock);
};

}  // namespace eng
