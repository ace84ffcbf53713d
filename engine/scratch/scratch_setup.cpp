/*
 * Makes ScratchSurface known to the type registry; no systems are installed for scratching.
 */
#include "engine/data/registry.h"
#include "engine/engine_setup.h"
#include "engine/scratch/scratch_surface.h"

namespace eng {

void registerScratchTypes(TypeRegistry& r) { r.add<ScratchSurface>("ScratchSurface"); }
void installScratchSystems(World&, const EngineOptions&) {}

}  // namespace eng
