#pragma once
// The root of a UI tree. A canvas covers the whole 1080x1920 reference screen (the backends fit that
// onto the real window), draws over the world, and takes the pointer before the world does. Canvases
// draw by sortingOrder (higher on top), then in the order they were enabled; inside a canvas objects
// draw in hierarchy order, parents first and later siblings on top. Overlay canvases (SDK panels)
// draw and take the pointer above the game's canvases and its overlays. A canvas below another
// canvas is not a separate root: it is drawn with its outer canvas and, like every canvas, fills
// the screen.
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace eng::ui {

class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overlay = false;  // read when the canvas is enabled

    static void fields(Fields<Canvas> f);

    void OnEnable() override;
    void OnDisable() override;

    /// Whether it is drawn by itself rather than with an outer canvas.
    bool isRoot() const;
    std::uint64_t enableSerial() const { return serial_; }

private:
    std::uint64_t serial_ = 0;
    bool registeredOverlay_ = false;
};

/// Fades, locks or lets clicks through a whole branch (a panel): alpha multiplies every graphic
/// below, interactable=false disables every button below, blocksRaycasts=false makes the branch
/// transparent to the pointer.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void fields(Fields<CanvasGroup> f);
};

}  // namespace eng::ui
