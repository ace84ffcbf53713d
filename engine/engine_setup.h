#pragma once
// Builds a world with every engine system, in frame order, and registers the engine's component
// types. Each module provides its own register*Types and install*Systems.
#include <filesystem>
#include <string>

namespace eng {

class World;
class TypeRegistry;

struct EngineOptions {
    bool headless = true;           // no window; the offscreen renderer and recording audio
    std::filesystem::path dataDir;  // where the preference store and logs live
    int windowWidth = 540, windowHeight = 960;
    bool sound = true;  // real audio device when not headless
};

void registerEngineTypes(TypeRegistry& registry);
/// Adds resources, registry, preferences, input, tweens, animation, physics, audio, UI, rendering
/// and scene management to `world`.
void installEngineSystems(World& world, const EngineOptions& options);

void registerRenderTypes(TypeRegistry&);
void registerUiTypes(TypeRegistry&);
void registerAudioTypes(TypeRegistry&);
void registerAnimTypes(TypeRegistry&);
void registerPhysicsTypes(TypeRegistry&);
void registerInputTypes(TypeRegistry&);
void registerTweenTypes(TypeRegistry&);
void registerScratchTypes(TypeRegistry&);
void registerCurlTypes(TypeRegistry&);
void registerPlatformTypes(TypeRegistry&);

void installInputSystems(World&, const EngineOptions&);
void installTweenSystems(World&, const EngineOptions&);
void installAnimSystems(World&, const EngineOptions&);
void installPhysicsSystems(World&, const EngineOptions&);
void installScratchSystems(World&, const EngineOptions&);
void installCurlSystems(World&, const EngineOptions&);
void installAudioSystems(World&, const EngineOptions&);
void installUiSystems(World&, const EngineOptions&);
void installRenderSystems(World&, const EngineOptions&);
void installPlatformSystems(World&, const EngineOptions&);

}  // namespace eng
