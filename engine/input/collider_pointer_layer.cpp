/*
 * Routes a pointer press on the world's colliders to the components of one object. The press picks
 * its target by asking the physics system for the colliders under the point and keeping the one
 * with the highest draw rank. That object stays in target_ until the release or its destruction,
 * so drags and the release reach it without another hit test. pointerDown has to come first, since
 * the other events go nowhere while target_ is null.
 */
#include "engine/input/collider_pointer_layer.h"

#include <limits>
#include <tuple>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace eng {
namespace {

/// Where a collider sits in the drawn picture; greater is nearer the viewer.
using DrawRank = std::tuple<int, int, std::uint64_t, std::uint64_t>;

// Climbs from the collider's object through its parents to the first active renderer, so a
// collider on a child ranks with the picture it belongs to. Tuples compare from left to right: {1,
// 0, 5, 9} beats {0, 50, 8, 12} on the layer alone.
DrawRank rankOf(const Collider2D& collider) {
    for (const GameObject* o = collider.gameObject(); o; o = o->parentObject())
        for (const auto& c : o->components())
            if (auto* r = dynamic_cast<const Renderer*>(c.get()); r && r->isActiveAndEnabled())
                return {r->sortingLayer, r->sortingOrder, r->enableSerial(), collider.enableSerial()};
    // Nothing drawn: ranks as the default layer and order, under drawn things that tie.
    return {0, 0, 0, collider.enableSerial()};
}

}  // namespace

Collider2D* ColliderPointerLayer::topmostAt(Vec2 screen) const {
    Camera* camera = Camera::main();
    auto* physics = world_.system<PhysicsSystem>();
    if (!camera || !physics) return nullptr;
    Vec2 point = camera->ScreenToWorldPoint({screen, 0}).xy();
    Collider2D* best = nullptr;
    DrawRank bestRank{};
    for (Collider2D* c : physics->OverlapPoint(point)) {
        DrawRank rank = rankOf(*c);
        // The test on best lets a collider on a negative sorting layer win over the zeroed
        // bestRank.
        if (!best || rank > bestRank) {
            best = c;
            bestRank = rank;
        }
    }
    return best;
}

bool ColliderPointerLayer::hitTest(Vec2 screen) const { return topmostAt(screen) != nullptr; }

bool ColliderPointerLayer::pointerDown(Vec2 screen) {
    Collider2D* hit = topmostAt(screen);
    target_ = hit ? hit->gameObject() : nullptr;
    if (!target_) return false;
    // Both start at the press point, so OnPointerDown gets a zero delta.
    pressScreen_ = lastScreen_ = screen;
    send(&Component::OnPointerDown, screen);
    return true;
}

void ColliderPointerLayer::pointerDrag(Vec2 screen) { send(&Component::OnPointerDrag, screen); }

void ColliderPointerLayer::pointerUp(Vec2 screen) {
    send(&Component::OnPointerUp, screen);
    // Cleared only after sending, because send drops events that have no target.
    target_ = nullptr;
}

void ColliderPointerLayer::send(void (Component::*handler)(const PointerEventData&), Vec2 screen) {
    if (!target_) return;
    PointerEventData data{screen, pressScreen_, screen - lastScreen_};
    lastScreen_ = screen;
    GameObject* target = target_;
    const auto& components = target->components();
    // A handler may destroy the object (deferred) or another handler's press may end; stop if gone.
    for (std::size_t i = 0; i < components.size() && target_ == target; ++i)
        if (Component* c = components[i].get(); c->isActiveAndEnabled()) (c->*handler)(data);
}

void ColliderPointerLayer::objectDestroyed(World&, GameObject& object) {
    if (target_ == &object) target_ = nullptr;
}

void ColliderPointerLayer::shutdown(World& world) {
    if (auto* router = world.system<PointerRouter>()) router->removeLayer(this);
}

}  // namespace eng
