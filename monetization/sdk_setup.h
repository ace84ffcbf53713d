#pragma once
namespace eng { class TypeRegistry; }

namespace ov {
/// The SDK's component types (its panels and runtime object).
void registerSdkTypes(eng::TypeRegistry& registry);
}  // namespace ov
