#pragma once
// Draws a set of canvases over the world and takes the presses that land on their raycast
// targets, so the world below gets nothing. A press goes to the nearest button at or above the
// graphic it hit (or to the graphic's own object) and stays with it until the release; the
// components of that object also get OnPointerDown, OnPointerDrag and OnPointerUp.
#include <vector>

#include "engine/input/pointer_router.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_batcher.h"
#include "engine/ui/ui_mesh.h"

namespace eng::ui {

class Button;
class Canvas;
class FontLibrary;
class Graphic;

class CanvasLayer : public ScreenLayer, public PointerLayer {
public:
    explicit CanvasLayer(FontLibrary& fonts) : fonts_(fonts) {}

    /// Adds a canvas; returns its enable serial (later canvases draw above at equal sortingOrder).
    std::uint64_t add(Canvas* canvas);
    void remove(Canvas* canvas);
    /// The root canvases, bottom first (by sortingOrder, then by when they were enabled).
    const std::vector<Canvas*>& canvases() const;

    struct Hit {
        Graphic* graphic = nullptr;  // the topmost raycast target; null when nothing was hit
        bool interactable = true;    // no canvas group above it locks buttons
    };
    Hit raycast(Vec2 screen) const;
    /// The object a press on `hit` goes to: the nearest one with a button, else its own.
    static GameObject* handlerOf(GameObject* hit);

    void drawScreen(RenderBackend& backend) override;
    bool pointerDown(Vec2 screen) override;
    void pointerDrag(Vec2 screen) override;
    void pointerUp(Vec2 screen) override;
    bool hitTest(Vec2 screen) const override { return raycast(screen).graphic != nullptr; }

    void objectDestroyed(GameObject& object);

private:
    bool over(Vec2 screen) const;  // the press's object is what the pointer is on now
    void send(void (Component::*handler)(const PointerEventData&), Vec2 screen);

    FontLibrary& fonts_;
    mutable std::vector<Canvas*> canvases_;
    UiBatcher batcher_;
    UiMesh scratch_;
    std::vector<Component*> targets_;  // the storage of send's list, kept between presses
    GameObject* pressed_ = nullptr;
    Button* pressedButton_ = nullptr;
    Vec2 pressAt_{}, lastAt_{};
    std::uint64_t serial_ = 0;
};

}  // namespace eng::ui
