#include "engine/engine_setup.h"

#include "engine/data/registry.h"

namespace eng {

void registerPhysicsTypes(TypeRegistry&) {}
void installPhysicsSystems(World&, const EngineOptions&) {}

}  // namespace eng
