#include "engine/engine_setup.h"

#include "engine/data/registry.h"

namespace eng {

void registerAudioTypes(TypeRegistry&) {}
void installAudioSystems(World&, const EngineOptions&) {}

}  // namespace eng
