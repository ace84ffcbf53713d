/*
 * Adds the pointer layer for world colliders and registers it with the router at the lowest named
 * priority, so UI and overlay layers are asked first.
 */
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/engine_setup.h"
#include "engine/input/collider_pointer_layer.h"
#include "engine/input/pointer_router.h"

namespace eng {

void registerInputTypes(TypeRegistry&) {}

void installInputSystems(World& world, const EngineOptions&) {
    auto& layer = world.addSystem<ColliderPointerLayer>(world);
    world.require<PointerRouter>().addLayer(&layer, pointer_priority::World);
}

}  // namespace eng
