#pragma once
// Base of the 2D colliders. A collider moves with the Rigidbody2D on its object or nearest parent;
// without one it follows its own transform every step (tools are dragged by setting their position).
// A trigger reports overlaps (OnTriggerEnter2D/Stay/Exit); solid colliders report collisions
// (OnCollisionEnter2D/Exit) when Box2D makes them touch, which needs a dynamic body on one side.
// Both objects of a pair hear of it: the step a contact begins brings its enter, each later step
// while it lasts a stay (triggers only), and the step it ends its exit. Switching a collider (or its object) off ends
// its contacts at once with exit events; switching it on starts them again with enters after the next step.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/fields.h"
#include "engine/physics/shape_outline.h"

class b2Body;
class b2Fixture;
class b2World;

namespace eng {

class PhysicsSystem;
class Rigidbody2D;

class Collider2D : public Component {
public:
    Vec2 offset{};
    bool isTrigger = false;

    static void fields(Fields<Collider2D> f);

    ~Collider2D() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The body it moves with, or nullptr when it follows its own transform.
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    /// Whether the world point lies inside (edges have no inside).
    bool OverlapPoint(Vec2 point) const;
    /// World bounding box; empty while out of the simulation.
    Rect bounds() const;
    bool inSimulation() const;
    /// Stable for the collider's life, from its first enable: orders contacts deterministically.
    std::uint64_t id() const { return id_; }
    /// Grows each time a collider is switched on: the most recent is drawn-order's tie-break.
    std::uint64_t enableSerial() const { return enableSerial_; }

protected:
    /// The collider's shapes in its object's space, offset applied.
    virtual void outline(ShapeOutline& out) const = 0;

private:
    friend class PhysicsSystem;

    /// Moves the fixtures to `rb`'s body (or to a static body of its own when null).
    void attach(b2World& world, Rigidbody2D* rb);
    void detach(b2World& world);
    /// Rebuilds the fixtures when shape, scale, offset or trigger switch changed, and moves a body
    /// of its own to the transform; true when it did either, as bodies asleep against the new shapes
    /// must wake. `scratch` is reused between calls.
    bool sync(ShapeOutline& scratch);
    void rebuildFixtures();
    /// The collider object's frame relative to its body's origin (local values only, so a moving
    /// body does not look like a changed shape).
    Affine2 frameInBody() const;
    bool ownsBody() const { return attached_ == nullptr; }
    void markMassDirty();

    PhysicsSystem* system_ = nullptr;
    std::uint64_t id_ = 0;
    std::uint64_t enableSerial_ = 0;
    Rigidbody2D* attached_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    ShapeOutline builtOutline_;
    Affine2 builtFrame_;
    bool builtTrigger_ = false;
    Vec2 syncedPosition_;
    float syncedAngle_ = 0;
};

}  // namespace eng
