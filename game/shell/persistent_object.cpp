/*
 * Supplies an empty field list; the component's work is in Awake.
 */
#include "game/shell/persistent_object.h"

namespace glowcare {

void PersistentObject::fields(eng::Fields<PersistentObject>) {}

}  // namespace glowcare
