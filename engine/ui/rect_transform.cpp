/*
 * Computes where UI elements sit by walking from an object up to its canvas and laying out each
 * level inside its parent. Each node pairs a rectangle, still in unscaled layout coordinates, with
 * a matrix that carries scale and rotation. Nothing is cached here, so every query repeats the
 * walk.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace eng::ui {

bool UiNode::contains(Vec2 screen) const {
    // The point is taken back into the element's space, so a rotated element is tested against its
    // true shape, not its bounds.
    Vec2 local = toScreen.inverse().apply(screen);
    return rect.w > 0 && rect.h > 0 && rect.contains(local);
}

Rect UiNode::screenBounds() const {
    Vec2 c[4] = {toScreen.apply({rect.x, rect.y}), toScreen.apply({rect.x + rect.w, rect.y}),
                 toScreen.apply({rect.x, rect.y + rect.h}), toScreen.apply({rect.x + rect.w, rect.y + rect.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

UiNode screenNode() { return UiNode{}; }

void RectTransform::fields(Fields<RectTransform> f) {
    f.add("anchorMin", &RectTransform::anchorMin);
    f.add("anchorMax", &RectTransform::anchorMax);
    f.add("pivot", &RectTransform::pivot);
    f.add("anchoredPosition", &RectTransform::anchoredPosition);
    f.add("sizeDelta", &RectTransform::sizeDelta);
}

// The default anchors in a 1080x1920 parent give an empty box at (540, 960), and sizeDelta (100,
// 100) then yields the rectangle (490, 910, 100, 100). With anchors (0, 0) to (1, 1) and sizeDelta
// (-40, -40) the result is (20, 20, 1040, 1880).
Rect RectTransform::layoutIn(const Rect& p) const {
    Vec2 boxMin{p.x + anchorMin.x * p.w, p.y + anchorMin.y * p.h};
    Vec2 boxMax{p.x + anchorMax.x * p.w, p.y + anchorMax.y * p.h};
    Vec2 size = boxMax - boxMin + sizeDelta;
    Vec2 pivotAt{lerp(boxMin.x, boxMax.x, pivot.x) + anchoredPosition.x,
                 lerp(boxMin.y, boxMax.y, pivot.y) + anchoredPosition.y};
    return {pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y, size.x, size.y};
}

UiNode layoutChild(const GameObject& object, const RectTransform* rt, const UiNode& parent) {
    UiNode node;
    node.rect = rt ? rt->layoutIn(parent.rect) : parent.rect;
    Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    Vec2 at{node.rect.x + pivot.x * node.rect.w, node.rect.y + pivot.y * node.rect.h};
    const Transform* t = object.transform();
    Vec2 scale = t->localScale().xy();
    if (const Button* b = object.GetComponent<Button>()) scale = scale * b->visualScale();
    // Degrees turn counter-clockwise on screen, as they do in the world, so y-down flips the sign.
    Affine2 local = Affine2::trs(at, -t->localEulerZ(), scale) * Affine2::trs(-at, 0, {1, 1});
    // Local applies first, then the parent's map, so children inherit all scaling and rotation
    // above them. With scale 1 and no rotation, local is the identity because the rectangle
    // already includes its offset.
    node.toScreen = parent.toScreen * local;
    return node;
}

UiNode nodeOf(const GameObject& object) {
    // Any canvas ends the walk, so a nested one is laid out in the whole screen, whatever its
    // parents are.
    if (object.GetComponent<Canvas>()) return screenNode();
    // An element outside any canvas is laid out in the screen, as if its root were one.
    const GameObject* parent = object.parentObject();
    return layoutChild(object, object.GetComponent<RectTransform>(), parent ? nodeOf(*parent) : screenNode());
}

UiNode RectTransform::node() const { return nodeOf(*gameObject()); }

Vec2 RectTransform::size() const {
    Rect r = node().rect;
    return {r.w, r.h};
}

}  // namespace eng::ui
