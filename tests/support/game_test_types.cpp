/*
 * Registers the SDK's types, the game's types and the tests' own TapTask, so test content can name
 * them.
 */
#include "engine/data/registry.h"
#include "game/game_setup.h"
#include "monetization/sdk_setup.h"
#include "support/tap_task.h"
#include "support/test_types.h"

namespace testing_support {

void registerTestTypes(eng::TypeRegistry& registry) {
    ov::registerSdkTypes(registry);
    glowcare::registerGameTypes(registry);
    registry.add<TapTask>("TapTask");
}

}  // namespace testing_support
