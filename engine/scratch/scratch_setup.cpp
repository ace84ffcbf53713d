#include "engine/engine_setup.h"

#include "engine/data/registry.h"

namespace eng {

void registerScratchTypes(TypeRegistry&) {}
void installScratchSystems(World&, const EngineOptions&) {}

}  // namespace eng
