#pragma once
// What every service simulator is given: where it records, how it delivers later, and whether the
// device is online (the services that need the network ask it).
#include <functional>
#include <memory>

#include "monetization/sdk/platform_interfaces.h"
#include "services/host/call_recorder.h"
#include "services/host/completions.h"

namespace services {

struct SimDeps {
    std::shared_ptr<CallRecorder> recorder;
    std::shared_ptr<Completions> completions;
    std::shared_ptr<ov::IReachability> reachability;

    bool online() const { return reachability->internetReachability() != ov::NetworkReachability::NotReachable; }
    /// Runs `job` `delay` seconds from now if the device is online then, else at the first look
    /// online, looking once a second. Call it on the simulator's own deps: they must outlive the job.
    void whenOnline(double delay, std::function<void()> job) const {
        completions->after(delay, [this, job = std::move(job)] {
            if (online())
                job();
            else
                whenOnline(kOfflineRetrySeconds, job);
        });
    }
    static constexpr double kOfflineRetrySeconds = 1.0;
};

}  // namespace services
