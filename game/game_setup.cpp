/*
 * Gathers the registrations of the shell, level, tools and sorting components into one call on the
 * same type registry.
 */
#include "game/game_setup.h"

#include "game/level/level_setup.h"
#include "game/shell/shell_setup.h"
#include "game/sorting/sorting_setup.h"
#include "game/tools/tools_setup.h"

namespace glowcare {

void registerGameTypes(eng::TypeRegistry& r) {
    registerShellTypes(r);
    registerLevelTypes(r);
    registerToolTypes(r);
    registerSortingTypes(r);
}

void installGameSystems(eng::World&) {}

}  // namespace glowcare
