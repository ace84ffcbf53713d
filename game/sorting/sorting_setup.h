#pragma once
// The Sorting mode's component types.

namespace eng {
class TypeRegistry;
}

namespace glowcare {

void registerSortingTypes(eng::TypeRegistry& r);

}  // namespace glowcare
