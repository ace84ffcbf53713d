#pragma once
namespace eng {
class TypeRegistry;
}

namespace glowcare {
/// The level screen's component types: the managers, the HUD and the staging of the templates.
void registerLevelTypes(eng::TypeRegistry& registry);
}  // namespace glowcare
