#pragma once
// What every service simulator is given: where it records, how it delivers later, and whether the
// device is online (the services that need the network ask it).
#include <memory>

#include "monetization/sdk/platform_interfaces.h"
#include "services/call_recorder.h"
#include "services/completions.h"

namespace services {

struct SimDeps {
    std::shared_ptr<CallRecorder> recorder;
    std::shared_ptr<Completions> completions;
    std::shared_ptr<ov::IReachability> reachability;

    bool online() const { return reachability->internetReachability() != ov::NetworkReachability::NotReachable; }
};

}  // namespace services
