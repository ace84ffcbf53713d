/*
 * Reports the machine as online or not, from the forced value when one is set and otherwise from
 * the browser or the list of network interfaces. An online machine is always reported as on a
 * local network, whatever the interface.
 */
#include "services/host/desktop_reachability.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

namespace services {

#ifdef __EMSCRIPTEN__
// A page sees no network interfaces; the browser says whether it is online.
EM_JS(bool, browserReportsNetwork, (), { return navigator.onLine; });

bool DesktopReachability::osReportsNetwork() { return browserReportsNetwork(); }
#else
bool DesktopReachability::osReportsNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // Entries can come without an address, so that is tested before sa_family is read below.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING))
            continue;
        // Only IPv4 or IPv6 counts, and the loop ends at the first match.
        up = a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
}
#endif

ov::NetworkReachability DesktopReachability::internetReachability() {
    int forced = override_.load(std::memory_order_relaxed);
    bool online = forced < 0 ? osReportsNetwork() : forced == 1;
    return online ? ov::NetworkReachability::ReachableViaLocalAreaNetwork : ov::NetworkReachability::NotReachable;
}

void DesktopReachability::setOverride(std::optional<bool> online) {
    override_.store(online ? (*online ? 1 : 0) : -1, std::memory_order_relaxed);
}

}  // namespace services
