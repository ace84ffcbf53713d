#pragma once
// The component types above the engine that a test world registers. Each test executable links one
// definition: the game's tests the SDK, the game and the test-only components; the SDK and
// simulator tests the SDK alone, so they build without the game.
namespace eng {
class TypeRegistry;
}

namespace testing_support {

void registerTestTypes(eng::TypeRegistry& registry);

}  // namespace testing_support
