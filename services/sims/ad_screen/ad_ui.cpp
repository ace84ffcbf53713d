/*
 * Builds UI trees in code. A caller makes an overlayRoot, hangs elements under it and activates it
 * last. Elements get their object from node, which copies a Place into a RectTransform; image and
 * text add a graphic to it, and the panel, badge, close button and flower are composed from those.
 * Click handling is attached separately to an object that already has its graphic.
 */
#include "services/sims/ad_screen/ad_ui.h"

#include "engine/ui/canvas.h"
#include "services/sims/ad_screen/ad_art.h"

namespace services::adui {

// The size is added to the anchors' box, so it has to be negative to inset: a margin of 10 in a
// parent 200 wide leaves 180, with 10 on each side.
Place Place::fill(float margin) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * margin, -2 * margin}}; }

Place Place::at(eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 offset, eng::Vec2 pivot) {
    // Equal anchors make an empty box, so `size` is the element's full size whatever the parent
    // measures.
    return {anchor, anchor, pivot, offset, size};
}

eng::GameObject* overlayRoot(eng::World& world, const std::string& name, int sortingOrder) {
    eng::GameObject* root = world.CreateObject(name);
    root->SetActive(false);
    world.DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<eng::ui::Canvas>();
    canvas->overlay = true;
    canvas->sortingOrder = sortingOrder;
    return root;
}

eng::GameObject* node(eng::World& world, const std::string& name, eng::GameObject* parent, const Place& place) {
    // `parent` must not be null, since its transform is read here.
    eng::GameObject* o = world.CreateObject(name, parent->transform());
    auto* rect = o->AddComponent<eng::ui::RectTransform>();
    rect->anchorMin = place.anchorMin;
    rect->anchorMax = place.anchorMax;
    rect->pivot = place.pivot;
    rect->anchoredPosition = place.position;
    rect->sizeDelta = place.size;
    return o;
}

eng::ui::UIImage* image(eng::World& world, const std::string& name, eng::GameObject* parent, const Place& place,
                        std::shared_ptr<eng::Sprite> sprite, eng::Color color, bool raycast) {
    auto* img = node(world, name, parent, place)->AddComponent<eng::ui::UIImage>();
    img->sprite = std::move(sprite);
    img->color = color;
    img->raycastTarget = raycast;
    return img;
}

eng::ui::UIImage* panel(eng::World& world, const std::string& name, eng::GameObject* parent, const Place& place,
                        int radius, eng::Color color, bool raycast) {
    auto* img = image(world, name, parent, place, adart::roundedPanel(radius), color, raycast);
    img->imageType = eng::ui::ImageType::Sliced;
    return img;
}

eng::ui::Text* text(eng::World& world, const std::string& name, eng::GameObject* parent, const Place& place,
                    const std::string& content, int fontSize, eng::Color color, eng::ui::TextAnchor alignment,
                    const std::string& font) {
    auto* t = node(world, name, parent, place)->AddComponent<eng::ui::Text>();
    t->text = content;
    t->font = font;
    t->fontSize = fontSize;
    // The text may shrink to half the requested size to fit but does not grow past it: 44 allows
    // 22 to 44.
    t->maxSize = fontSize;
    t->minSize = fontSize / 2;
    t->bestFit = true;
    t->color = color;
    t->alignment = alignment;
    // Keeps a label laid over a button from taking the button's clicks.
    t->raycastTarget = false;
    return t;
}

eng::ui::Button* button(eng::GameObject* target, std::function<void()> onClick) {
    auto* b = target->AddComponent<eng::ui::Button>();
    b->onClick.AddListener(std::move(onClick));
    return b;
}

eng::ui::Button* closeButton(eng::World& world, const std::string& name, eng::GameObject* parent, const Place& place,
                             std::function<void()> onClick) {
    // The disc is the button's click target, so it asks for raycasts, which are off by default.
    auto* back = image(world, name, parent, place, adart::disc(), adart::colors::closeDisc, true);
    // The cross is scaled from place.size.x, so this needs a fixed-size Place; one from
    // Place::fill has a zero or negative size. At 100 px the bars are 46 long and about 7 thick.
    const float bar = place.size.x * 0.46f;
    for (float angle : {45.0f, -45.0f}) {
        auto* stroke = panel(world, "Cross", back->gameObject(), Place::at({0.5f, 0.5f}, {bar, bar * 0.16f}), 6,
                             eng::Color::white());
        stroke->gameObject()->transform()->setLocalEulerZ(angle);
    }
    return button(back->gameObject(), std::move(onClick));
}

eng::GameObject* adBadge(eng::World& world, eng::GameObject* parent, const Place& place, float height) {
    // A radius of half the height rounds the ends fully. `height` is separate from `place`, so
    // callers need to keep the two in step.
    auto* pill = panel(world, "AdLabel", parent, place, static_cast<int>(height / 2), adart::colors::badge);
    text(world, "Text", pill->gameObject(), Place::fill(), "Ad", static_cast<int>(height * 0.72f), adart::colors::ink);
    return pill->gameObject();
}

eng::ui::UIImage* flowerMark(eng::World& world, const std::string& name, eng::GameObject* parent, const Place& place) {
    auto* img = image(world, name, parent, place, adart::flower(), eng::Color::white());
    // The sprite is square, so this keeps the flower undistorted in a Place that is not.
    img->preserveAspect = true;
    return img;
}

}  // namespace services::adui
