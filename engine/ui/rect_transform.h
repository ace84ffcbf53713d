#pragma once
// UI layout. Every UI object keeps the engine's Transform, but its place on screen comes from its
// RectTransform: anchors pick a box inside the parent's rectangle, the pivot and anchoredPosition
// place the element against that box, and sizeDelta is what the element adds to the box's size.
// The UI uses the screen's convention throughout: reference pixels, origin top-left, y down, so an
// anchor or pivot of (0, 0) is the top-left corner and (1, 1) the bottom-right one. Transform
// positions are ignored; the Transform's scale and z rotation apply around the pivot (tweened punches
// and spins work on UI as on sprites). An object under a canvas without a RectTransform fills its
// parent's rectangle.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/fields.h"

namespace eng::ui {

/// Where one UI element sits: its layout rectangle and the map from its space to reference pixels.
struct UiNode {
    Rect rect{0, 0, 1080, 1920};  // in the element's own space (before its scale and rotation)
    Affine2 toScreen{};

    bool contains(Vec2 screen) const;
    /// Axis-aligned bounds of the element on screen.
    Rect screenBounds() const;
    Vec2 screenCenter() const { return toScreen.apply(rect.center()); }
};

/// The whole reference screen: what a canvas lays its children out in.
UiNode screenNode();

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    static void fields(Fields<RectTransform> f);

    /// This element's rectangle inside a parent rectangle (both in the parent's space).
    Rect layoutIn(const Rect& parent) const;

    /// Where the element is now, computed up the tree to its canvas.
    UiNode node() const;
    Rect screenRect() const { return node().screenBounds(); }
    Vec2 screenCenter() const { return node().screenCenter(); }
    /// The size of the element's rectangle (before scale).
    Vec2 size() const;
};

/// The node of `object` laid out in its parent's node: its RectTransform (or the parent's whole
/// rectangle), then its Transform's scale and rotation and any pressed-button scale, around the pivot.
UiNode layoutChild(const GameObject& object, const RectTransform* rect, const UiNode& parent);

/// The node of any object under a canvas, computed up the tree (the canvas itself is the screen).
UiNode nodeOf(const GameObject& object);

}  // namespace eng::ui
