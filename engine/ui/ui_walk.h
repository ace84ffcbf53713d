#pragma once
// The one walk over a canvas that drawing, hit tests and automation share: active objects in draw
// order (parents first, earlier siblings first), each with its node and what its canvas groups say.
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

struct UiVisit {
    GameObject* object = nullptr;
    UiNode node;
    float alpha = 1;           // product of the canvas groups' alphas down to here
    bool interactable = true;  // no canvas group on the way locks buttons
    bool raycasts = true;      // no canvas group on the way lets the pointer through
};

namespace detail {

inline UiVisit visitOf(GameObject& object, const UiVisit& parent) {
    UiVisit v{&object, {}, parent.alpha, parent.interactable, parent.raycasts};
    v.node = object.GetComponent<Canvas>() ? screenNode()
                                           : layoutChild(object, object.GetComponent<RectTransform>(), parent.node);
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        v.alpha *= clamp01(group->alpha);
        v.interactable = v.interactable && group->interactable;
        v.raycasts = v.raycasts && group->blocksRaycasts;
    }
    return v;
}

template <class F>
void walkBranch(const UiVisit& v, F& visit) {
    visit(v);
    for (Transform* t : v.object->transform()->children()) {
        GameObject& child = *t->gameObject();
        if (!child.activeInHierarchy() || child.destroyPending()) continue;
        walkBranch(visitOf(child, v), visit);
    }
}

}  // namespace detail

/// Calls `visit(const UiVisit&)` for the canvas's object and every active object below it.
template <class F>
void walkCanvas(const Canvas& canvas, F&& visit) {
    detail::walkBranch(detail::visitOf(*canvas.gameObject(), UiVisit{}), visit);
}

}  // namespace eng::ui
