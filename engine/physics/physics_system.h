#pragma once
// Steps Box2D at the world's fixed step and tells components about their contacts.
//
// Each step: bodies and colliders move to their transforms (and rebuild when their shape changed),
// Box2D steps, moving bodies write their transforms, then contacts are found and dispatched in
// collider-id order: trigger enter/stay/exit first, then collision enter/exit. Triggers come from our
// own overlap pass over Box2D's broad-phase, because Box2D only pairs shapes when one body is
// dynamic and the game's tools are moved by their transforms; collisions come from Box2D's contact
// list. Box2D never calls game code; a handler may switch off or destroy anything.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/shape_outline.h"

class b2World;
class b2ContactFilter;
class b2Body;
class b2Fixture;

namespace eng {

class Collider2D;
class Component;
class Rigidbody2D;

class PhysicsSystem : public System {
public:
    explicit PhysicsSystem(Vec2 gravity = {0, -9.81f});
    ~PhysicsSystem() override;

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    void fixedStep(World& world, float dt) override;
    void shutdown(World& world) override;

    /// Moves bodies and colliders to their transforms now; queries do this themselves.
    void syncTransforms();
    /// Colliders containing the world point (edges have no inside), oldest first.
    std::vector<Collider2D*> OverlapPoint(Vec2 point);
    /// Colliders touching a box of `size` centred on `center`, turned by `angleDegrees`, oldest first.
    std::vector<Collider2D*> OverlapBox(Vec2 center, Vec2 size, float angleDegrees = 0);
    /// Colliders in the simulation, oldest first.
    const std::vector<Collider2D*>& colliders() const { return live_; }

    // Called by the components as they switch on and off, and as a collider is freed.
    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    void forget(Collider2D& collider);
    void addBody(Rigidbody2D& body);
    void removeBody(Rigidbody2D& body);

private:
    using Handler = void (Component::*)(Collider2D&);
    struct Handlers {
        Handler enter, stay, exit;
    };

    /// Box2D leaves a sleeping body asleep when a static one is moved or reshaped onto it: wake what
    /// it now touches.
    void wakeBodiesTouching(b2Body* moved) const;
    /// Takes the collider out of the simulation and its pairs out of the trackers; false if it was not in.
    bool leave(Collider2D& collider, std::vector<ContactEvent>& triggerExits,
               std::vector<ContactEvent>& collisionExits);
    Rigidbody2D* bodyFor(const Collider2D& collider, const Rigidbody2D* excluded = nullptr) const;
    /// The colliders in the simulation on the body's object and its descendants, by id.
    void collidersBelow(const Rigidbody2D& rb, std::vector<Collider2D*>& out) const;
    void findTriggerPairs(std::vector<ContactKey>& out) const;
    void findCollisionPairs(std::vector<ContactKey>& out) const;
    void dispatch(const std::vector<ContactEvent>& events, ContactTracker& tracker, const Handlers& handlers);
    Collider2D* known(std::uint64_t id) const;

    std::unique_ptr<b2World> world_;
    std::unique_ptr<b2ContactFilter> filter_;
    std::vector<Collider2D*> live_;                         // by id
    std::vector<Rigidbody2D*> bodies_;                      // in enable order
    std::unordered_map<std::uint64_t, Collider2D*> known_;  // every collider that was ever switched on and still exists
    std::uint64_t lastId_ = 0;
    std::uint64_t lastEnableSerial_ = 0;
    ContactTracker triggers_{true};
    ContactTracker collisions_{false};
    std::vector<ContactKey> found_;
    std::vector<ContactEvent> triggerEvents_, collisionEvents_;
    ShapeOutline scratch_;
    bool shuttingDown_ = false;
};

}  // namespace eng
