/*
 * Adds the device and haptics systems to a world; a headless run passes haptics a null device, so
 * requests are only recorded.
 */
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/engine_setup.h"
#include "engine/platform/device.h"
#include "engine/platform/haptics.h"

namespace eng {

void registerPlatformTypes(TypeRegistry&) {}

void installPlatformSystems(World& world, const EngineOptions& options) {
    world.addSystem<Device>();
    world.addSystem<Haptics>(options.headless ? nullptr : Haptics::openSdlRumble());
}

}  // namespace eng
