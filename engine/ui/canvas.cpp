/*
 * Enrols root canvases with the world's UiSystem while they are enabled, in either the overlay or
 * the ordinary layer, and keeps the serial the layer returns as tie-break.
 */
#include "engine/ui/canvas.h"

#include "engine/core/world.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

void Canvas::fields(Fields<Canvas> f) {
    f.add("sortingOrder", &Canvas::sortingOrder);
    f.add("overlay", &Canvas::overlay);
}

bool Canvas::isRoot() const {
    const GameObject* parent = gameObject()->parentObject();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::OnEnable() {
    auto* ui = gameObject()->world()->system<UiSystem>();
    if (!ui || !isRoot()) return;
    // Kept because overlay may change while enabled, and OnDisable must leave the layer that was
    // joined.
    registeredOverlay_ = overlay;
    serial_ = ui->canvases(overlay).add(this);
}

void Canvas::OnDisable() {
    if (auto* ui = gameObject()->world()->system<UiSystem>()) ui->canvases(registeredOverlay_).remove(this);
}

void CanvasGroup::fields(Fields<CanvasGroup> f) {
    f.add("alpha", &CanvasGroup::alpha);
    f.add("interactable", &CanvasGroup::interactable);
    f.add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace eng::ui
