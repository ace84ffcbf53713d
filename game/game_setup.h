#pragma once
namespace eng {
class TypeRegistry;
class World;
}  // namespace eng

namespace glowcare {
/// Every game component type the scene and template data may name.
void registerGameTypes(eng::TypeRegistry& registry);
/// Game-wide systems (none yet beyond the components).
void installGameSystems(eng::World& world);
}  // namespace glowcare
