/*
 * Gathers the tool component types into one registry: the two plain drag objects are added
 * directly, and each family adds its own through its register function.
 */
#include "game/tools/tools_setup.h"

#include "engine/data/registry.h"
#include "game/tools/drag_object.h"

namespace glowcare {

void registerToolTypes(eng::TypeRegistry& r) {
    r.add<DragObject>("DragObject");
    r.add<DragObjectWithAnim>("DragObjectWithAnim");
    registerScrubCleanTypes(r);
    registerPickAndDropTypes(r);
    registerDabCountTypes(r);
    registerPaintOnTypes(r);
    registerContainerPaintTypes(r);
    registerSqueezeSpreadTypes(r);
    registerVariantChoiceTypes(r);
    registerHoldProgressTypes(r);
}

}  // namespace glowcare
