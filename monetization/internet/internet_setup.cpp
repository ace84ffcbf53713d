/*
 * Enters the no-internet panel component in the engine's type registry under its class name.
 */
#include "engine/data/registry.h"
#include "monetization/internet/internet_panel_object.h"
#include "monetization/sdk_setup.h"

namespace ov {

void registerInternetTypes(eng::TypeRegistry& r) { r.add<InternetPanelObject>("InternetPanelObject"); }

}  // namespace ov
