/*
 * Draws the registered canvases bottom first and routes one press at a time to the object under
 * it. Drawing and hit testing walk the same trees through walkCanvas, but hit testing starts from
 * the top canvas. pointerDown chooses the pressed object and its button; drag and release then act
 * on that pair until pointerUp or objectDestroyed clears it.
 */
#include "engine/ui/canvas_layer.h"

#include <algorithm>

#include "engine/input/pointer_event.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"

namespace eng::ui {

std::uint64_t CanvasLayer::add(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
    // The serial advances even for a canvas already listed, so a repeated add ranks it last among
    // equal sorting orders once the canvas stores the value.
    return ++serial_;
}

void CanvasLayer::remove(Canvas* canvas) { std::erase(canvases_, canvas); }

// Returns the live list, not a copy: add, remove or a further call can change it while a caller
// iterates.
const std::vector<Canvas*>& CanvasLayer::canvases() const {
    // Sorting orders may change at run time, so the order is settled on every use.
    std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSerial() < b->enableSerial();
    });
    return canvases_;
}

CanvasLayer::Hit CanvasLayer::raycast(Vec2 screen) const {
    const auto& list = canvases();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Hit hit;
        walkCanvas(**it, [&](const UiVisit& v) {
            if (!v.raycasts) return;
            for (auto& c : v.object->components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (g && g->raycastTarget && g->isActiveAndEnabled() && v.node.contains(screen))
                    hit = {g, v.interactable};  // later in the walk is drawn on top
            }
        });
        // The topmost canvas with a hit ends the search, even if canvases below have targets at
        // the same point.
        if (hit.graphic) return hit;
    }
    return {};
}

GameObject* CanvasLayer::handlerOf(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parentObject()) {
        if (auto* b = o->GetComponent<Button>(); b && b->isActiveAndEnabled()) return o;
        // A canvas object is checked for its own button before it ends the climb, so a button
        // outside a nested canvas gets no presses from inside it.
        if (o->GetComponent<Canvas>()) break;
    }
    return hit;
}

void CanvasLayer::drawScreen(RenderBackend& backend) {
    batcher_.begin(backend);
    for (Canvas* canvas : canvases())
        walkCanvas(*canvas, [&](const UiVisit& v) {
            if (v.alpha <= 0) return;
            for (auto& c : v.object->components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (!g || !g->isActiveAndEnabled()) continue;
                Color k = g->tint();
                k.a *= v.alpha;
                // Tint alpha times group alpha, for example 0.5 * 0.5 = 0.25; at zero no mesh is
                // built.
                if (k.a <= 0) continue;
                scratch_.clear();
                g->populate(v.node.rect, scratch_, fonts_);
                batcher_.add(scratch_, v.node.toScreen, k);
            }
        });
    batcher_.end();
}

bool CanvasLayer::over(Vec2 screen) const {
    Hit hit = raycast(screen);
    // Climbs from the topmost graphic, so a label or icon under the pressed object still counts as
    // being on it.
    for (GameObject* o = hit.graphic ? hit.graphic->gameObject() : nullptr; o; o = o->parentObject())
        if (o == pressed_) return true;
    return false;
}

void CanvasLayer::send(void (Component::*handler)(const PointerEventData&), Vec2 screen) {
    if (!pressed_) return;
    // The third value is the movement since the previous send; pointerDown sets lastAt_
    // beforehand, so its own delta is zero.
    PointerEventData data{screen, pressAt_, screen - lastAt_};
    lastAt_ = screen;
    // A handler may add components: call the ones there now. It may also set off another dispatch,
    // so this call works on a list of its own and hands the storage back afterwards.
    std::vector<Component*> targets = std::move(targets_);
    targets.clear();
    for (auto& c : pressed_->components())
        if (c->isActiveAndEnabled()) targets.push_back(c.get());
    for (Component* c : targets) (c->*handler)(data);
    targets_ = std::move(targets);
}

bool CanvasLayer::pointerDown(Vec2 screen) {
    Hit hit = raycast(screen);
    if (!hit.graphic) return false;
    pressed_ = handlerOf(hit.graphic->gameObject());
    pressedButton_ = pressed_->GetComponent<Button>();
    pressAt_ = lastAt_ = screen;
    if (pressedButton_) pressedButton_->setPressed(hit.interactable && pressedButton_->IsInteractable());
    send(&Component::OnPointerDown, screen);
    return true;
}

void CanvasLayer::pointerDrag(Vec2 screen) {
    if (!pressed_) return;
    if (pressedButton_) pressedButton_->setPressed(pressedButton_->IsInteractable() && over(screen));
    send(&Component::OnPointerDrag, screen);
}

void CanvasLayer::pointerUp(Vec2 screen) {
    if (!pressed_) return;
    // Settled before the handlers run, since they may move or deactivate the object.
    const bool inside = pressed_->activeInHierarchy() && over(screen);
    Button* button = pressedButton_;
    if (button) button->setPressed(false);
    send(&Component::OnPointerUp, screen);
    // The press ends before click() runs, so whatever the click sets off finds no press in
    // progress.
    pressed_ = nullptr;
    pressedButton_ = nullptr;
    if (button && inside && button->isActiveAndEnabled() && button->IsInteractable()) button->click();
}

void CanvasLayer::objectDestroyed(GameObject& object) {
    // Later drags and the release then return early instead of using a destroyed object.
    if (pressed_ == &object) {
        pressed_ = nullptr;
        pressedButton_ = nullptr;
    }
}

}  // namespace eng::ui
