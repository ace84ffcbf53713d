#include "engine/engine_setup.h"

#include "engine/data/registry.h"

namespace eng {

void registerPlatformTypes(TypeRegistry&) {}
void installPlatformSystems(World&, const EngineOptions&) {}

}  // namespace eng
