#include "game/game_setup.h"

#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "game/shell/haptic_manager.h"
#include "game/shell/optimize_for_mobile.h"
#include "game/shell/performance_settings.h"

namespace glowcare {

void registerGameTypes(eng::TypeRegistry& r) {
    r.add<PerformanceSettings>("PerformanceSettings");
    r.add<HapticManager>("HapticManager");
    r.add<MobileOptimization::OptimizeForMobile>("OptimizeForMobile");
}
void installGameSystems(eng::World&) {}

}  // namespace glowcare
