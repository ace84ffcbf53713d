#pragma once
// What the ad-network and consent simulators are given besides the common simulator needs: a queue
// of main-thread jobs for their on-screen parts (the engine's objects belong to the main thread,
// while their events are raised on the library thread) and the world those parts live in.
#include <functional>
#include <memory>
#include <mutex>

#include "services/host/completions.h"
#include "services/sims/sim_deps.h"

namespace eng {
class World;
}

namespace services {

struct AdSimDeps {
    SimDeps sim;
    /// Runs on the main loop, after its delay of unscaled time.
    std::shared_ptr<Completions> screen;
    eng::World* world = nullptr;

    /// Records a call about one ad: its format and ad-unit id, then the members of `extra`.
    void recordAd(const std::string& service, const std::string& call, const std::string& format,
                  const std::string& adUnitId, eng::OrderedJson extra = eng::OrderedJson::object()) const {
        eng::OrderedJson payload{{"format", format}, {"adUnitId", adUnitId}};
        for (auto& [key, value] : extra.items()) payload[key] = value;
        sim.recorder->record(service, call, std::move(payload));
    }
    /// Raises a library event on the library thread, as soon as it runs.
    void raise(std::function<void()> event) const { sim.completions->after(0, std::move(event)); }
    /// Runs on-screen work on the main loop after `delay` seconds.
    void onScreen(double delay, std::function<void()> work) const { screen->after(delay, std::move(work)); }
    /// Raises the handler `member` of `events` (guarded by `mutex`) as it is set now, with `args`.
    template <class Events, class Member, class... A>
    void raise(std::mutex& mutex, const Events& events, Member member, A... args) const {
        std::function handler = [&] {
            std::lock_guard lock(mutex);
            return events.*member;
        }();
        if (handler) raise([handler, args...] { handler(args...); });
    }
};

}  // namespace services
