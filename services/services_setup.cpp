/*
 * Creates the host, installs its service set and only then starts the SDK systems, in that order;
 * it also lets the reachability be overridden at run time.
 */
#include "services/services_setup.h"

#include "engine/core/world.h"
#include "monetization/sdk_setup.h"
#include "services/services_host.h"

namespace services {

void installServices(eng::World& world, const ServicesOptions& options) {
    auto& host = world.addSystem<ServicesHost>(world, loadServicesConfig(options.configFile), options.dataDir);
    ov::OutsideServices::install(host.serviceSet());
    ov::installSdkSystems(world);
}

void setInternet(bool online) {
    // Without a host in the current world the call has no effect.
    if (auto* host = eng::World::current().system<ServicesHost>()) {
        host->reachability().setOverride(online);
        host->recorder().record("Reachability", "SetInternet", {{"online", online}});
    }
}

}  // namespace services
