#include "services/services_setup.h"

#include "engine/core/world.h"

namespace services {

void installServices(eng::World&, const ServicesOptions&) {}

}  // namespace services
