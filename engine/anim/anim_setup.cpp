#include "engine/engine_setup.h"

#include "engine/data/registry.h"

namespace eng {

void registerAnimTypes(TypeRegistry&) {}
void installAnimSystems(World&, const EngineOptions&) {}

}  // namespace eng
