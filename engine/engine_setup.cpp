/*
 * Fills a world with the engine's systems and registers the component types that scene files can
 * name.
 */
#include "engine/engine_setup.h"

#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "engine/data/registry.h"
#include "engine/data/resources.h"
#include "engine/data/scene_manager.h"
#include "engine/input/pointer.h"
#include "engine/input/pointer_router.h"

namespace eng {

void registerEngineTypes(TypeRegistry& r) {
    registerRenderTypes(r);
    registerUiTypes(r);
    registerAudioTypes(r);
    registerAnimTypes(r);
    registerPhysicsTypes(r);
    registerInputTypes(r);
    registerTweenTypes(r);
    registerScratchTypes(r);
    registerCurlTypes(r);
    registerPlatformTypes(r);
}

// Order matters: SceneManager reads its build list through Resources while being constructed, so
// Resources has to be in the world by then. The component types are registered as soon as the
// registry exists, before the module installers run.
void installEngineSystems(World& world, const EngineOptions& options) {
    world.addSystem<Resources>(Resources::defaultRoots());
    registerEngineTypes(world.addSystem<TypeRegistry>());
    // A dataDir of "save" gives "save/prefs.json"; an empty one passes on an empty path, not a
    // bare "prefs.json" in the working directory.
    world.addSystem<Prefs>(options.dataDir.empty() ? std::filesystem::path{} : options.dataDir / "prefs.json");
    world.addSystem<PointerDevice>();
    world.addSystem<PointerRouter>();
    installPlatformSystems(world, options);
    installInputSystems(world, options);
    installTweenSystems(world, options);
    installAnimSystems(world, options);
    installPhysicsSystems(world, options);
    installScratchSystems(world, options);
    installCurlSystems(world, options);
    installAudioSystems(world, options);
    installUiSystems(world, options);
    installRenderSystems(world, options);
    world.addSystem<SceneManager>(world);
}

}  // namespace eng
