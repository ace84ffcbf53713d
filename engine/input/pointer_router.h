#pragma once
// Hands each press to the first layer that takes it, by priority (SDK overlays above the UI, the UI
// above the world's colliders); that layer then gets the drag frames and the release, wherever the
// pointer goes.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace eng {

class PointerLayer {
public:
    virtual ~PointerLayer() = default;
    /// True when the layer takes a press beginning at `screen`.
    virtual bool pointerDown(Vec2 screen) = 0;
    /// Every frame while the press it took lasts (also when the pointer has not moved).
    virtual void pointerDrag(Vec2 screen) = 0;
    virtual void pointerUp(Vec2 screen) = 0;
    /// Whether a press at `screen` would be taken (for hover checks and automation), without acting.
    virtual bool hitTest(Vec2 screen) const = 0;
};

namespace pointer_priority {
constexpr int World = 0;
constexpr int Ui = 100;
constexpr int Overlay = 200;  // SDK panels and ads drawn over everything
}  // namespace pointer_priority

class PointerRouter : public System {
public:
    void addLayer(PointerLayer* layer, int priority);
    void removeLayer(PointerLayer* layer);
    /// The layer that owns the current press, if any.
    PointerLayer* captured() const { return captured_; }
    /// The topmost layer that would take a press at `screen`.
    PointerLayer* layerAt(Vec2 screen) const;

    void beginFrame(World& world) override;

private:
    struct Entry {
        PointerLayer* layer;
        int priority;
    };
    std::vector<Entry> layers_;  // highest priority first
    PointerLayer* captured_ = nullptr;
};

}  // namespace eng
