/*
 * Ties each Sorting component class to the text name the type registry knows it by; renaming a
 * class leaves that name unchanged.
 */
#include "game/sorting/sorting_setup.h"

#include "engine/data/registry.h"
#include "game/sorting/drag_obj.h"
#include "game/sorting/sorting_level.h"
#include "game/sorting/sorting_level_handler.h"

namespace glowcare {

void registerSortingTypes(eng::TypeRegistry& r) {
    r.add<DragObj>("DragObj");
    r.add<SortingLevelHandler>("SortingLevelHandler");
    r.add<SortingLevel>("SortingLevel");
}

}  // namespace glowcare
