#include "game/sorting/sorting_setup.h"

#include "engine/data/registry.h"
#include "game/sorting/drag_obj.h"

namespace glowcare {

void registerSortingTypes(eng::TypeRegistry& r) {
    r.add<DragObj>("DragObj");
}

}  // namespace glowcare
