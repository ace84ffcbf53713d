/*
 * Looks the store up in the current world on every call, so no handle keeps a reference to an old
 * one.
 */
#include "monetization/sdk/monetization_preferences.h"

#include "engine/core/world.h"

namespace ov {

eng::Prefs& preferenceStore() { return eng::World::current().require<eng::Prefs>(); }

}  // namespace ov
