#include "engine/input/pointer_router.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/pointer.h"

namespace eng {

void PointerRouter::addLayer(PointerLayer* layer, int priority) {
    removeLayer(layer);
    auto at = std::find_if(layers_.begin(), layers_.end(), [&](const Entry& e) { return e.priority < priority; });
    layers_.insert(at, {layer, priority});
}

void PointerRouter::removeLayer(PointerLayer* layer) {
    std::erase_if(layers_, [&](const Entry& e) { return e.layer == layer; });
    if (captured_ == layer) captured_ = nullptr;
}

PointerLayer* PointerRouter::layerAt(Vec2 screen) const {
    for (auto& e : layers_)
        if (e.layer->hitTest(screen)) return e.layer;
    return nullptr;
}

void PointerRouter::beginFrame(World& world) {
    auto* pointer = world.system<PointerDevice>();
    if (!pointer) return;
    Vec2 p = pointer->position();
    if (pointer->pressedThisFrame()) {
        captured_ = nullptr;
        // Where the finger went down: a quick flick may have moved it further within this frame, and
        // the next drag frame reports that.
        const Vec2 down = pointer->pressPosition();
        // Copy: a layer may add or remove layers while it handles the press.
        std::vector<Entry> snapshot = layers_;
        for (auto& e : snapshot)
            if (e.layer->pointerDown(down)) {
                captured_ = e.layer;
                break;
            }
        return;
    }
    if (!captured_) return;
    if (pointer->isDown()) {
        captured_->pointerDrag(p);
    } else if (pointer->releasedThisFrame()) {
        PointerLayer* layer = captured_;
        captured_ = nullptr;
        layer->pointerUp(p);
    }
}

}  // namespace eng
