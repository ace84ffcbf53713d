#pragma once
// Building blocks of the simulated ads' on-screen parts: engine UI objects made in code (so their
// buttons are real UI buttons the automation's `click NAME` finds). Main thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace services::adui {

/// Where an element sits in its parent: anchors, pivot, position from the anchor and size (the
/// size is added to the anchors' box, as sizeDelta is).
struct Place {
    eng::Vec2 anchorMin{0.5f, 0.5f};
    eng::Vec2 anchorMax{0.5f, 0.5f};
    eng::Vec2 pivot{0.5f, 0.5f};
    eng::Vec2 position{};
    eng::Vec2 size{100, 100};

    /// Fills the parent, inset by `margin` on every side.
    static Place fill(float margin = 0);
    /// A fixed-size element whose pivot sits at `anchor` of the parent, moved by `offset`.
    static Place at(eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 offset = {}, eng::Vec2 pivot = {0.5f, 0.5f});
};

/// A root of its own: an overlay canvas drawn above the game's UI at `sortingOrder`, surviving
/// scene loads. Built inactive: call SetActive(true) once its children are in place.
eng::GameObject* overlayRoot(eng::World& world, const std::string& name, int sortingOrder);
/// A UI object with a RectTransform.
eng::GameObject* node(eng::World& world, const std::string& name, eng::GameObject* parent, const Place& place);

eng::ui::UIImage* image(eng::World& world, const std::string& name, eng::GameObject* parent, const Place& place,
                        std::shared_ptr<eng::Sprite> sprite, eng::Color color, bool raycast = false);
/// A panel of the rounded sprite, sliced.
eng::ui::UIImage* panel(eng::World& world, const std::string& name, eng::GameObject* parent, const Place& place,
                        int radius, eng::Color color, bool raycast = false);
eng::ui::Text* text(eng::World& world, const std::string& name, eng::GameObject* parent, const Place& place,
                    const std::string& content, int fontSize, eng::Color color,
                    eng::ui::TextAnchor alignment = eng::ui::TextAnchor::MiddleCenter,
                    const std::string& font = "main");
/// Makes `target` (which carries a raycast graphic) a button that runs `onClick`.
eng::ui::Button* button(eng::GameObject* target, std::function<void()> onClick);
/// A round close button with a drawn cross.
eng::ui::Button* closeButton(eng::World& world, const std::string& name, eng::GameObject* parent, const Place& place,
                             std::function<void()> onClick);
/// The small yellow "Ad" label every simulated ad carries.
eng::GameObject* adBadge(eng::World& world, eng::GameObject* parent, const Place& place, float height);
/// Petal Pop's flower mark.
eng::ui::UIImage* flowerMark(eng::World& world, const std::string& name, eng::GameObject* parent, const Place& place);

/// Screen pixels of density-independent pixels on the reference phone (1080 px across 411 dp).
constexpr float kDp = 1080.0f / 411.0f;

}  // namespace services::adui
