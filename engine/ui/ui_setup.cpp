/*
 * Makes the UI available to a world: one function registers the component types under their data
 * names, the other adds the system.
 */
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/engine_setup.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

namespace eng {

void registerUiTypes(TypeRegistry& r) {
    r.add<ui::Canvas>("Canvas");
    r.add<ui::CanvasGroup>("CanvasGroup");
    r.add<ui::RectTransform>("RectTransform");
    r.add<ui::UIImage>("UIImage");
    r.add<ui::Text>("Text");
    r.add<ui::Button>("Button");
}

// UiSystem's constructor looks up Resources for its fonts, and attach() does not repeat that
// lookup.
void installUiSystems(World& world, const EngineOptions&) { world.addSystem<ui::UiSystem>(world); }

}  // namespace eng
