#pragma once
// The world's pointer layer: a press on a collider goes to that object's components
// (OnPointerDown), then every frame of the press (OnPointerDrag, also without movement), then its end
// (OnPointerUp, wherever the pointer is by then). Of several colliders under the press, the one
// drawn on top wins: the highest sortingLayer, then sortingOrder, of the Renderer on the collider's
// object or nearest parent, then the most recently enabled.
#include <cstdint>

#include "engine/core/system.h"
#include "engine/input/pointer_event.h"
#include "engine/input/pointer_router.h"

namespace eng {

class Collider2D;
class Component;
class GameObject;

class ColliderPointerLayer : public System, public PointerLayer {
public:
    explicit ColliderPointerLayer(World& world) : world_(world) {}

    bool pointerDown(Vec2 screen) override;
    void pointerDrag(Vec2 screen) override;
    void pointerUp(Vec2 screen) override;
    bool hitTest(Vec2 screen) const override;

    void objectDestroyed(World& world, GameObject& object) override;
    void shutdown(World& world) override;

    /// The object that took the current press, if any.
    GameObject* pressed() const { return target_; }

private:
    Collider2D* topmostAt(Vec2 screen) const;
    void send(void (Component::*handler)(const PointerEventData&), Vec2 screen);

    World& world_;
    GameObject* target_ = nullptr;
    Vec2 pressScreen_{}, lastScreen_{};
};

}  // namespace eng
