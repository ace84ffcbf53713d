#include "engine/engine_setup.h"

#include "engine/data/registry.h"

namespace eng {

void registerCurlTypes(TypeRegistry&) {}
void installCurlSystems(World&, const EngineOptions&) {}

}  // namespace eng
