/*
 * Registers the render component types by name and adds the render systems to a world.
 * RenderSystem looks RenderList up through the world while it records a frame.
 */
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/data/resources.h"
#include "engine/engine_setup.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_prefetch.h"
#include "engine/render/sprite_renderer.h"

namespace eng {

void registerRenderTypes(TypeRegistry& r) {
    r.add<Camera>("Camera");
    r.add<SpriteRenderer>("SpriteRenderer");
    r.add<LineRenderer>("LineRenderer");
    r.add<MeshRenderer>("MeshRenderer");
}

void installRenderSystems(World& world, const EngineOptions&) {
    // Resources has to be in the world by now, otherwise the sprite prefetcher is not added.
    if (auto* resources = world.system<Resources>()) resources->addPrefetcher(prefetchSprites);
    world.addSystem<RenderList>();
    // Headless worlds draw offscreen; the window attaches its own backend when it opens.
    world.addSystem<RenderSystem>(world);
}

}  // namespace eng
