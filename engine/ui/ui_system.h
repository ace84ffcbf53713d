#pragma once
// The UI of a world: the game's canvases (drawn over the world, taking the pointer before it), the
// overlay canvases of the SDK's panels (above the game's UI, below the SDK's own overlays such as
// ads and toasts), the immediate-mode buttons on top of everything, and the fonts they all use.
#include "engine/core/system.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/font_library.h"
#include "engine/ui/immediate_gui.h"

namespace eng::ui {

/// Screen order and pointer priority of the game's canvases and of overlay canvases.
constexpr int kCanvasOrder = screen_order::Ui;
constexpr int kCanvasPriority = pointer_priority::Ui;
constexpr int kOverlayCanvasOrder = screen_order::Overlay - 10;
constexpr int kOverlayCanvasPriority = pointer_priority::Overlay - 10;

class UiSystem : public System {
public:
    explicit UiSystem(World& world);

    CanvasLayer& canvases(bool overlay) { return overlay ? overlay_ : game_; }
    ImmediateGui& immediate() { return immediate_; }
    FontLibrary& fonts() { return fonts_; }
    /// The topmost raycast target at `screen` over all canvases (overlay canvases first).
    CanvasLayer::Hit raycast(Vec2 screen) const;

    /// Registers the layers with the renderer and the pointer router (once each exists).
    void attach();

    void beginFrame(World&) override;
    void endFrame(World&) override;
    void objectDestroyed(World&, GameObject& object) override;
    void shutdown(World&) override;

private:
    World& world_;
    FontLibrary fonts_;
    CanvasLayer game_, overlay_;
    ImmediateGui immediate_;
    bool drawing_ = false, pointing_ = false;
};

}  // namespace eng::ui
