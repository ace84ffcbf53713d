/*
 * Fills the test type registry by forwarding to the SDK's own registration.
 */
#include "engine/data/registry.h"
#include "monetization/sdk_setup.h"
#include "support/test_types.h"

namespace testing_support {

void registerTestTypes(eng::TypeRegistry& registry) { ov::registerSdkTypes(registry); }

}  // namespace testing_support
