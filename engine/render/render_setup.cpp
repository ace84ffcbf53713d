#include "engine/engine_setup.h"

#include "engine/data/registry.h"

namespace eng {

void registerRenderTypes(TypeRegistry&) {}
void installRenderSystems(World&, const EngineOptions&) {}

}  // namespace eng
