/*
 * Connects three UI layers, game canvases, overlay canvases and immediate mode, to the renderer
 * and the pointer router. All three share one font library. Registration is attempted at
 * construction and again at each frame's start, and shutdown undoes it.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/input/pointer.h"

namespace eng::ui {

UiSystem::UiSystem(World& world)
    : world_(world), fonts_(world.system<Resources>()), game_(fonts_), overlay_(fonts_), immediate_(fonts_) {
    attach();
}

// Each flag guards its own half, so the renderer and router may appear at different times and
// repeated calls add no layer twice.
void UiSystem::attach() {
    // The renderer is installed after the UI, so this runs again once frames begin.
    if (auto* list = world_.system<RenderList>(); list && !drawing_) {
        list->addScreenLayer(&game_, kCanvasOrder);
        list->addScreenLayer(&overlay_, kOverlayCanvasOrder);
        list->addScreenLayer(&immediate_, kImmediateOrder);
        drawing_ = true;
    }
    if (auto* router = world_.system<PointerRouter>(); router && !pointing_) {
        router->addLayer(&game_, kCanvasPriority);
        router->addLayer(&overlay_, kOverlayCanvasPriority);
        router->addLayer(&immediate_, kImmediatePriority);
        pointing_ = true;
    }
}

CanvasLayer::Hit UiSystem::raycast(Vec2 screen) const {
    // The game's canvases are asked only when no overlay graphic was hit. Immediate-mode controls
    // are not part of this query.
    CanvasLayer::Hit hit = overlay_.raycast(screen);
    return hit.graphic ? hit : game_.raycast(screen);
}

void UiSystem::beginFrame(World& world) {
    attach();
    immediate_.beginFrame(world.system<PointerDevice>());
}

void UiSystem::endFrame(World&) { immediate_.endFrame(); }

void UiSystem::objectDestroyed(World&, GameObject& object) {
    game_.objectDestroyed(object);
    overlay_.objectDestroyed(object);
}

// The lists were given the addresses of this object's members, so those entries must go before the
// system does. Clearing the flags lets a later attach() register again.
void UiSystem::shutdown(World& world) {
    if (auto* list = world.system<RenderList>()) {
        list->removeScreenLayer(&game_);
        list->removeScreenLayer(&overlay_);
        list->removeScreenLayer(&immediate_);
    }
    if (auto* router = world.system<PointerRouter>()) {
        router->removeLayer(&game_);
        router->removeLayer(&overlay_);
        router->removeLayer(&immediate_);
    }
    drawing_ = pointing_ = false;
}

}  // namespace eng::ui
