#pragma once
namespace eng {
class TypeRegistry;
class World;
}  // namespace eng

namespace ov {
/// The SDK's component types (its panels and runtime object).
void registerSdkTypes(eng::TypeRegistry& registry);
// One per folder, each in the folder's *_setup.cpp and called by registerSdkTypes.
void registerAdsTypes(eng::TypeRegistry& registry);
void registerConsentTypes(eng::TypeRegistry& registry);
void registerInternetTypes(eng::TypeRegistry& registry);
/// Starts the SDK in `world` once its outside services are installed: counts the session and
/// activates AppMetrica now, before the first scene, and runs the start-up after the first scene
/// has loaded. The SDK's process-wide state is reset when the world shuts down.
void installSdkSystems(eng::World& world);
/// Back to a fresh process: queues, delayed actions, analytics, remote settings, panels' handlers,
/// the start-up guard, the ad registries and pacing, and the consent flow.
void resetSdkState();
}  // namespace ov
