#include "services/host/services_setup.h"

#include "engine/core/world.h"
#include "monetization/sdk/thread_dispatcher.h"
#include "monetization/sdk_setup.h"
#include "services/host/services_host.h"
#include "services/sims/in_app_review/review_sheet_sim.h"

namespace services {

void installServices(eng::World& world, const ServicesOptions& options) {
    const ServicesConfig config = loadServicesConfig(options.configFile);
    auto& host = world.addSystem<ServicesHost>(world, config, options.dataDir);
    world.addSystem<ReviewSheetSim>(world, config.inAppReview, host.recorder());
    ov::OutsideServices::install(host.serviceSet());
    ov::installSdkSystems(world);
}

void deliverDueBeforeQuit(eng::World& world) {
    auto* host = world.system<ServicesHost>();
    if (!host) return;
    // A delivered event posts main-thread work, which may raise another event due at once: a few
    // rounds deliver such chains (a reward earned, then the game's payment).
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        host->settle();
        ov::ThreadDispatcher::dispatcher().Tick();
    }
}

void setInternet(bool online) {
    if (auto* host = eng::World::current().system<ServicesHost>()) {
        host->reachability().setOverride(online);
        host->recorder().record("Reachability", "SetInternet", {{"online", online}});
    }
}

}  // namespace services
