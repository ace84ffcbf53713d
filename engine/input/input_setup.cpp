#include "engine/engine_setup.h"

#include "engine/data/registry.h"

namespace eng {

void registerInputTypes(TypeRegistry&) {}
void installInputSystems(World&, const EngineOptions&) {}

}  // namespace eng
