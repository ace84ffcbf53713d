#pragma once
// Internet reachability on the desktop: the operating system's answer (some network interface other
// than loopback is up and has an address; no request is made), unless overridden (`set internet
// on|off` in automation, "internet" in the services configuration). Safe from any thread.
#include <atomic>
#include <optional>

#include "monetization/sdk/platform_interfaces.h"

namespace services {

class DesktopReachability : public ov::IReachability {
public:
    ov::NetworkReachability internetReachability() override;
    void setOverride(std::optional<bool> online);
    /// What the operating system reports now.
    static bool osReportsNetwork();

private:
    std::atomic<int> override_{-1};  // -1: the OS answer, 0: off, 1: on
};

}  // namespace services
