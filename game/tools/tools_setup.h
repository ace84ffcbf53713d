#pragma once
namespace eng {
class TypeRegistry;
}

namespace glowcare {
/// The drag-tool framework's and the tool task families' component types.
void registerToolTypes(eng::TypeRegistry& registry);

// One per family, defined in the family's tools file and called by registerToolTypes.
void registerScrubCleanTypes(eng::TypeRegistry& registry);
void registerPickAndDropTypes(eng::TypeRegistry& registry);
void registerDabCountTypes(eng::TypeRegistry& registry);
void registerPaintOnTypes(eng::TypeRegistry& registry);
void registerContainerPaintTypes(eng::TypeRegistry& registry);
void registerSqueezeSpreadTypes(eng::TypeRegistry& registry);
void registerVariantChoiceTypes(eng::TypeRegistry& registry);
void registerHoldProgressTypes(eng::TypeRegistry& registry);
}  // namespace glowcare
