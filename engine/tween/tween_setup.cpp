#include "engine/engine_setup.h"

#include "engine/data/registry.h"

namespace eng {

void registerTweenTypes(TypeRegistry&) {}
void installTweenSystems(World&, const EngineOptions&) {}

}  // namespace eng
