#include "game/game_setup.h"

#include "engine/core/world.h"
#include "engine/data/registry.h"

namespace glowcare {

void registerGameTypes(eng::TypeRegistry&) {}
void installGameSystems(eng::World&) {}

}  // namespace glowcare
