#include "engine/engine_setup.h"

#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace eng {

void registerRenderTypes(TypeRegistry& r) {
    r.add<Camera>("Camera");
    r.add<SpriteRenderer>("SpriteRenderer");
}

void installRenderSystems(World& world, const EngineOptions&) { world.addSystem<RenderList>(); }

}  // namespace eng
