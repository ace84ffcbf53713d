#pragma once
namespace eng {
class TypeRegistry;
}

namespace glowcare {
/// The drag-tool framework's and the tool task families' component types.
void registerToolTypes(eng::TypeRegistry& registry);
}  // namespace glowcare
