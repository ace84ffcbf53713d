/*
 * Adds the tween system to a world; there are no tween types to register.
 */
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/engine_setup.h"
#include "engine/tween/tween_system.h"

namespace eng {

void registerTweenTypes(TypeRegistry&) {}
void installTweenSystems(World& world, const EngineOptions&) { world.addSystem<TweenSystem>(world); }

}  // namespace eng
