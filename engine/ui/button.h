#pragma once
// A clickable UI element. A click fires when a press that began on the button is released over it
// while the button is interactable. onClick runs the calls stored in data (target, method, one
// int/float/bool/string argument) and then the listeners added in code. While held, the target
// graphic takes the pressed tint and the button shrinks a little; a disabled button shows the
// disabled tint.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/action_event.h"
#include "engine/data/fields.h"
#include "engine/ui/graphic.h"

namespace eng::ui {

class CanvasGroup;

class Button : public Component {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // default: the graphic on the button's own object
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.95f;
    ActionEvent onClick;

    static void fields(Fields<Button> f);

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// Interactable itself and not locked by a canvas group above it.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }
    /// The press scale as it eases in and out (1 at rest).
    float visualScale() const { return visualScale_; }

    /// The UI pointer layer reports the press state and the click.
    void setPressed(bool pressed) { pressed_ = pressed; }
    void click() { onClick.Invoke(); }

private:
    /// The canvas groups between the button and its canvas, looked up again only when the
    /// hierarchy changed: asked every frame, a walk up with component lookups would dominate.
    const std::vector<const CanvasGroup*>& groupsAbove() const;

    mutable std::vector<const CanvasGroup*> groups_;
    mutable std::uint64_t groupsVersion_ = 0;
    mutable bool groupsKnown_ = false;
    bool pressed_ = false;
    float visualScale_ = 1;
};

}  // namespace eng::ui
