#pragma once
namespace eng {
class TypeRegistry;
}

namespace glowcare {
/// The shell's component types: boot, splash and loading, the menu, audio, haptics and what the
/// menu and the level screens share.
void registerShellTypes(eng::TypeRegistry& registry);
}  // namespace glowcare
