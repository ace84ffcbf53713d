#pragma once
// What the ad-network and consent simulators are given besides the common simulator needs: a queue
// of main-thread jobs for their on-screen parts (the engine's objects belong to the main thread,
// while their events are raised on the library thread) and the world those parts live in.
#include <functional>
#include <memory>

#include "services/completions.h"
#include "services/sim_deps.h"

namespace eng {
class World;
}

namespace services {

struct AdSimDeps {
    SimDeps sim;
    /// Runs on the main loop, after its delay of unscaled time.
    std::shared_ptr<Completions> screen;
    eng::World* world = nullptr;

    /// Raises a library event on the library thread, as soon as it runs.
    void raise(std::function<void()> event) const { sim.completions->after(0, std::move(event)); }
    /// Runs on-screen work on the main loop after `delay` seconds.
    void onScreen(double delay, std::function<void()> work) const { screen->after(delay, std::move(work)); }
};

}  // namespace services
