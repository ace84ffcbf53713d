#pragma once
// Buttons drawn from code, for overlays that have no UI objects (debug switches, SDK helpers):
//
//   void Update() override { if (ui::ImmediateButton({860, 1440, 216, 480}, "Use Logs", hidden)) ++taps; }
//
// Call it every frame the button should exist (from Update, LateUpdate or while drawing). The
// button is drawn over everything at the end of the frame and takes presses on the next frames;
// a press that began on it and is released over it makes the call return true once, on the frame
// after the release arrived (input is read at the start of a frame). Buttons are told apart by
// label and rectangle.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/pointer_router.h"
#include "engine/render/renderer.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui_batcher.h"

namespace eng {
class PointerDevice;
}

namespace eng::ui {

class FontLibrary;

struct ImmediateButtonStyle {
    Color fill{0.12f, 0.12f, 0.16f, 0.8f};
    Color pressedFill{0.28f, 0.28f, 0.34f, 0.9f};
    Color labelColor = Color::white();
    int fontSize = 40;
    bool blocksPointer = true;  // false: the press also reaches whatever is below

    /// Invisible and see-through: a hidden tap area.
    static ImmediateButtonStyle hidden() { return {Color::clear(), Color::clear(), Color::clear(), 40, false}; }
};

/// Screen order and pointer priority of immediate buttons: above every other layer.
constexpr int kImmediateOrder = screen_order::Overlay + 50;
constexpr int kImmediatePriority = pointer_priority::Overlay + 50;

/// See the top of this file. False when the world has no UI.
bool ImmediateButton(Rect screenRect, const std::string& label, const ImmediateButtonStyle& style = {});

class ImmediateGui : public ScreenLayer, public PointerLayer {
public:
    explicit ImmediateGui(FontLibrary& fonts) : fonts_(fonts) {}

    struct Entry {
        Rect rect;
        std::string label;
        ImmediateButtonStyle style;
    };

    bool button(Rect rect, const std::string& label, const ImmediateButtonStyle& style);
    /// After the pointer router: a release over the pressed button becomes this frame's click.
    void beginFrame(const PointerDevice* pointer);
    /// This frame's buttons become the ones on screen.
    void endFrame();
    const std::vector<Entry>& shown() const { return shown_; }

    void drawScreen(RenderBackend& backend) override;
    bool pointerDown(Vec2 screen) override;
    void pointerDrag(Vec2) override {}
    void pointerUp(Vec2) override {}
    bool hitTest(Vec2 screen) const override;

private:
    const Entry* at(Vec2 screen) const;

    FontLibrary& fonts_;
    std::vector<Entry> building_, shown_;
    std::vector<TextMesher> labels_;
    std::optional<Entry> pressed_, clicked_;
    Vec2 pointerAt_{};
    bool pointerDown_ = false;
    UiBatcher batcher_;
    UiMesh scratch_;
};

}  // namespace eng::ui
