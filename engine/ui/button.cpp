/*
 * Drives a button's tint and press scale each LateUpdate from its press state and from whether it
 * can be used. Usability combines its own flag with the canvas groups above it, whose list is
 * cached against the world's hierarchy version.
 */
#include "engine/ui/button.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace eng::ui {
namespace {
constexpr float kPressSeconds = 0.06f;  // how long the squeeze takes, either way
}

void Button::fields(Fields<Button> f) {
    f.add("interactable", &Button::interactable);
    f.add("targetGraphic", &Button::targetGraphic);
    f.add("normalColor", &Button::normalColor);
    f.add("pressedColor", &Button::pressedColor);
    f.add("disabledColor", &Button::disabledColor);
    f.add("pressedScale", &Button::pressedScale);
    f.add("onClick", &Button::onClick);
}

void Button::Start() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

const std::vector<const CanvasGroup*>& Button::groupsAbove() const {
    const std::uint64_t version = gameObject()->world()->hierarchyVersion();
    if (groupsKnown_ && groupsVersion_ == version) return groups_;
    groups_.clear();
    for (const GameObject* o = gameObject(); o; o = o->parentObject()) {
        if (auto* group = o->GetComponent<CanvasGroup>()) groups_.push_back(group);
        // The test follows the push, so a group on the canvas object itself still counts.
        if (o->GetComponent<Canvas>()) break;
    }
    groupsVersion_ = version;
    groupsKnown_ = true;
    return groups_;
}

bool Button::IsInteractable() const {
    if (!interactable) return false;
    // The cache holds only pointers; enabled and interactable are read afresh, so toggling a group
    // works without a hierarchy change.
    for (const CanvasGroup* group : groupsAbove())
        if (group->enabled() && !group->interactable) return false;
    return true;
}

void Button::LateUpdate() {
    const bool usable = IsInteractable();
    if (!usable) pressed_ = false;
    if (targetGraphic) targetGraphic->setTint(!usable ? disabledColor : pressed_ ? pressedColor : normalColor);
    const float target = pressed_ ? pressedScale : 1.0f;
    // A pressedScale of 0.95 gives 0.05 / 0.06, about 0.83 per second. A pressedScale of 1 gives
    // speed 0, and the scale is set directly.
    const float speed = std::fabs(1.0f - pressedScale) / kPressSeconds;
    visualScale_ = speed > 0 ? moveTowards(visualScale_, target, speed * Time::unscaledDeltaTime()) : target;
}

void Button::OnDisable() {
    pressed_ = false;
    visualScale_ = 1;
    if (targetGraphic) targetGraphic->setTint(Color::white());
}

}  // namespace eng::ui
