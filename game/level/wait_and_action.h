#pragma once
// The small timed routine most controllers of the game carry: wait some game time, then act. Start it
// on the component that owns it, so it stops without acting when that object is disabled or destroyed.
#include <functional>

#include "engine/core/routine.h"

namespace glowcare {

inline eng::Routine waitAndAct(float waitTime, std::function<void()> action) {
    co_await eng::seconds(waitTime);
    if (action) action();
}

}  // namespace glowcare
