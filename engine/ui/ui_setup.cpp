#include "engine/engine_setup.h"

#include "engine/data/registry.h"

namespace eng {

void registerUiTypes(TypeRegistry&) {}
void installUiSystems(World&, const EngineOptions&) {}

}  // namespace eng
