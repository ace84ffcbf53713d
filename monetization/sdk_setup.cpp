#include "monetization/sdk_setup.h"

#include "engine/data/registry.h"

namespace ov {

void registerSdkTypes(eng::TypeRegistry&) {}

}  // namespace ov
