/*
 * Runs the Box2D world for the engine's bodies and colliders and reports their contacts. A fixed
 * step brings Box2D up to date with the transforms, steps it, writes body poses back, finds the
 * touching pairs, lets two trackers turn them into events and then calls the component handlers.
 * known_ maps ids to colliders from their first enable until destruction, while live_ holds those
 * now switched on, sorted by id. Events carry ids and not pointers, so a collider that has been
 * destroyed is simply not found.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {
namespace {

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

// Works for fixtures made by Collider2D::rebuildFixtures, which stores the collider's address as
// user data.
Collider2D* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Triggers are handled by our own overlap pass; Box2D only needs to pair solid shapes.
class SolidOnlyFilter : public b2ContactFilter {
public:
    // The base call still applies Box2D's category, mask and group rules.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !a->IsSensor() && !b->IsSensor() && b2ContactFilter::ShouldCollide(a, b);
    }
};

// Parts of one thing do not report contacts with each other.
bool sameOwner(const Collider2D& a, const Collider2D& b) {
    // Two colliders without a Rigidbody2D both hold null, which must not count as a shared body.
    return a.gameObject() == b.gameObject() ||
           (a.attachedRigidbody() && a.attachedRigidbody() == b.attachedRigidbody());
}

// Ids follow the order of first enabling, so this order does not depend on memory addresses.
bool byId(const Collider2D* a, const Collider2D* b) { return a->id() < b->id(); }

// The trackers need sorted keys without repeats, and two colliders with several fixtures can yield
// the same pair more than once.
void sortUnique(std::vector<ContactKey>& keys) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

// Collects the colliders that have a fixture passing the test, among those whose broad-phase boxes
// meet the given box. The broad phase keeps enlarged boxes, so a hit there is only a candidate.
// Returning true from the callback keeps the search going. A collider hit through several fixtures
// is listed once, and the result is in id order.
template <class Test>
std::vector<Collider2D*> query(const b2World& world, const b2AABB& box, Test test) {
    struct Callback {
        const b2BroadPhase* broadPhase;
        Test* test;
        std::vector<Collider2D*>* out;
        bool QueryCallback(int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            if ((*test)(*proxy)) out->push_back(colliderOf(proxy->fixture));
            return true;
        }
    };
    std::vector<Collider2D*> out;
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    Callback callback{&broadPhase, &test, &out};
    broadPhase.Query(&callback, box);
    std::sort(out.begin(), out.end(), byId);
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace

PhysicsSystem::PhysicsSystem(Vec2 gravity)
    : world_(std::make_unique<b2World>(toB2(gravity))), filter_(std::make_unique<SolidOnlyFilter>()) {
    // Box2D stores this pointer without owning the filter, so filter_ has to keep it alive.
    world_->SetContactFilter(filter_.get());
}

PhysicsSystem::~PhysicsSystem() {
    // Components outliving the system must not reach into the freed Box2D world.
    for (auto& [id, c] : known_) {
        c->system_ = nullptr;
        c->body_ = nullptr;
        c->fixtures_.clear();
    }
    for (Rigidbody2D* rb : bodies_) rb->body_ = nullptr;
}

Vec2 PhysicsSystem::gravity() const { return fromB2(world_->GetGravity()); }

void PhysicsSystem::setGravity(Vec2 gravity) { world_->SetGravity(toB2(gravity)); }

// From here on, colliders that are switched off still leave the simulation but send no exit
// events.
void PhysicsSystem::shutdown(World&) { shuttingDown_ = true; }

Collider2D* PhysicsSystem::known(std::uint64_t id) const {
    auto it = known_.find(id);
    return it == known_.end() ? nullptr : it->second;
}

// Finds the nearest Rigidbody2D at or above the collider's object, passing over those that have no
// Box2D body at the moment. removeBody excludes the body it is removing, because that one still
// exists while its colliders move away.
Rigidbody2D* PhysicsSystem::bodyFor(const Collider2D& collider, const Rigidbody2D* excluded) const {
    for (const GameObject* o = collider.gameObject(); o; o = o->parentObject())
        for (const auto& c : o->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb != excluded && rb->body_) return rb;
    return nullptr;
}

void PhysicsSystem::addCollider(Collider2D& c) {
    if (c.body_) return;
    // The id is given once and survives switching off and on; the enable serial below is renewed
    // each time.
    if (c.id_ == 0) {
        c.id_ = ++lastId_;
        c.system_ = this;
        known_[c.id_] = &c;
    }
    c.enableSerial_ = ++lastEnableSerial_;
    // A collider switched on again returns to its place by id, since leave finds it by binary
    // search. With 1, 4 and 7 live, 3 goes between 1 and 4.
    live_.insert(std::upper_bound(live_.begin(), live_.end(), &c, byId), &c);
    c.attach(*world_, bodyFor(c));
}

// Takes the collider out of live_, Box2D and both trackers. The exits are collected, not sent, so
// the caller decides whether anyone hears of them. Returns false when the collider was not live,
// and then nothing has changed.
bool PhysicsSystem::leave(Collider2D& c, std::vector<ContactEvent>& triggerExits,
                          std::vector<ContactEvent>& collisionExits) {
    auto it = std::lower_bound(live_.begin(), live_.end(), &c, byId);
    if (it == live_.end() || *it != &c) return false;
    live_.erase(it);
    c.detach(*world_);
    triggers_.removeCollider(c.id_, triggerExits);
    collisions_.removeCollider(c.id_, collisionExits);
    return true;
}

void PhysicsSystem::removeCollider(Collider2D& c) {
    // Local lists, because a handler may switch a collider off while fixedStep is still walking
    // its own event lists.
    std::vector<ContactEvent> triggerExits, collisionExits;
    if (!leave(c, triggerExits, collisionExits) || shuttingDown_) return;
    // Both colliders still exist here, so the exits go out at once.
    dispatch(triggerExits, triggers_, {nullptr, nullptr, &Component::OnTriggerExit2D});
    dispatch(collisionExits, collisions_, {nullptr, nullptr, &Component::OnCollisionExit2D});
}

// Runs from the collider's destructor, when handlers can no longer be given the object, so its
// exits are dropped. Erasing the id makes known return null for events still waiting to be sent.
void PhysicsSystem::forget(Collider2D& c) {
    std::vector<ContactEvent> unsent;
    leave(c, unsent, unsent);
    known_.erase(c.id_);
}

void PhysicsSystem::collidersBelow(const Rigidbody2D& rb, std::vector<Collider2D*>& out) const {
    // Only colliders on the body's object or below it can move to or from it; id order keeps the
    // fixtures in the order a look over every collider would give.
    out.clear();
    // An explicit stack covers the whole subtree; the visiting order does not matter because the
    // result is sorted.
    std::vector<const GameObject*> pending{rb.gameObject()};
    while (!pending.empty()) {
        const GameObject* o = pending.back();
        pending.pop_back();
        for (const auto& c : o->components())
            if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && collider->body_)
                out.push_back(collider);
        for (const Transform* child : o->transform()->children()) pending.push_back(child->gameObject());
    }
    std::sort(out.begin(), out.end(), byId);
}

void PhysicsSystem::addBody(Rigidbody2D& rb) {
    if (rb.body_) return;
    // The body must exist before the colliders are looked at, as bodyFor passes over a Rigidbody2D
    // without one. Colliders below a nearer Rigidbody2D keep it, because the upward search stops
    // there first.
    rb.createBody(*world_);
    bodies_.push_back(&rb);
    std::vector<Collider2D*> below;
    collidersBelow(rb, below);
    for (Collider2D* c : below)
        if (Rigidbody2D* target = bodyFor(*c); target != c->attached_) c->attach(*world_, target);
    rb.applySettings();
}

void PhysicsSystem::removeBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    std::erase(bodies_, &rb);
    std::vector<Collider2D*> below;
    collidersBelow(rb, below);
    // Colliders further down may hang on a nearer body and must stay there.
    std::erase_if(below, [&](const Collider2D* c) { return c->attached_ != &rb; });
    // A collider moved out from under its body since it attached is found only by a full look.
    if (static_cast<int>(below.size()) != rb.attachedColliders_) {
        // attach and detach keep the count. If it says three and only two were found below, one
        // has been moved elsewhere in the hierarchy.
        below.clear();
        for (Collider2D* c : live_)
            if (c->attached_ == &rb) below.push_back(c);
    }
    // The colliders have to move before the body goes: destroying a Box2D body frees its fixtures,
    // and fixtures_ would be left with dangling pointers.
    for (Collider2D* c : below) c->attach(*world_, bodyFor(*c, &rb));
    rb.destroyBody(*world_);
}

void PhysicsSystem::syncTransforms() {
    // Moving a static body does not wake what sleeps against it, so without this a sleeping box
    // could hang in the air after its floor is gone.
    for (Rigidbody2D* rb : bodies_)
        if (rb->pullPose() && rb->bodyType == RigidbodyType2D::Static) wakeBodiesTouching(rb->body_);
    for (Collider2D* c : live_)
        if (c->sync(scratch_)) wakeBodiesTouching(c->body_);
    // After the colliders: a rebuilt shape changes the body's mass.
    for (Rigidbody2D* rb : bodies_) rb->applySettings();
}

void PhysicsSystem::wakeBodiesTouching(b2Body* moved) const {
    if (!moved->IsEnabled()) return;  // out of the simulation it touches nothing, and has no boxes to ask with
    struct Callback : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
            return true;
        }
    } callback;
    // Only boxes are compared, so a body merely near the moved shape may be woken too.
    for (b2Fixture* f = moved->GetFixtureList(); f; f = f->GetNext())
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
            world_->QueryAABB(&callback, f->GetAABB(child));
}

void PhysicsSystem::fixedStep(World&, float dt) {
    syncTransforms();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    // Poses are written back before events go out, so handlers see the positions this step
    // produced.
    for (Rigidbody2D* rb : bodies_) rb->pushPose();

    triggerEvents_.clear();
    collisionEvents_.clear();
    // found_ is reused for both searches, so each result must go through its tracker before the
    // next search clears it.
    findTriggerPairs(found_);
    triggers_.update(found_, triggerEvents_);
    findCollisionPairs(found_);
    collisions_.update(found_, collisionEvents_);
    // Both trackers are up to date before the first handler runs, so a collider switched off by a
    // handler has this step's trigger and collision contacts ended together.
    dispatch(triggerEvents_, triggers_,
             {&Component::OnTriggerEnter2D, &Component::OnTriggerStay2D, &Component::OnTriggerExit2D});
    dispatch(collisionEvents_, collisions_, {&Component::OnCollisionEnter2D, nullptr, &Component::OnCollisionExit2D});
}

// Each fixture child of a live trigger asks the broad phase for candidates, and an exact shape
// test then decides. Solid colliders are found only as the other side of a trigger. Two static
// bodies can pair here, which Box2D's own contacts never allow.
void PhysicsSystem::findTriggerPairs(std::vector<ContactKey>& out) const {
    out.clear();
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    struct Callback {
        const b2BroadPhase* broadPhase;
        const Collider2D* trigger;
        const b2Fixture* fixture;
        int32 child;
        std::vector<ContactKey>* out;
        bool QueryCallback(int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            const Collider2D* other = colliderOf(proxy->fixture);
            if (other == trigger || sameOwner(*trigger, *other)) return true;
            // With triggers 3 and 8, the search from 8 skips 3 and the search from 3 records the
            // pair, sparing a second shape test.
            if (other->builtTrigger_ && other->id() < trigger->id()) return true;  // found from its side
            if (b2TestOverlap(fixture->GetShape(), child, proxy->fixture->GetShape(), proxy->childIndex,
                              fixture->GetBody()->GetTransform(), proxy->fixture->GetBody()->GetTransform()))
                out->push_back(ContactKey::of(trigger->id(), other->id()));
            return true;
        }
    };
    for (const Collider2D* c : live_) {
        if (!c->builtTrigger_ || !c->body_->IsEnabled()) continue;
        for (const b2Fixture* f : c->fixtures_)
            for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                Callback callback{&broadPhase, c, f, child, &out};
                broadPhase.Query(&callback, f->GetAABB(child));
            }
    }
    sortUnique(out);
}

void PhysicsSystem::findCollisionPairs(std::vector<ContactKey>& out) const {
    out.clear();
    // Box2D lists a contact once the enlarged boxes overlap, so near misses have to be filtered
    // out by IsTouching.
    for (const b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching())
            out.push_back(
                ContactKey::of(colliderOf(contact->GetFixtureA())->id(), colliderOf(contact->GetFixtureB())->id()));
    sortUnique(out);
}

// Tells both colliders of each event, the lower id first. Enters and stays are checked against the
// tracker before each side, and the rest of the pair is skipped if an earlier handler has ended
// it. An exit's pair has already left the tracker, so the told bits in the event decide: a value
// of 1 means only the lower id hears it.
void PhysicsSystem::dispatch(const std::vector<ContactEvent>& events, ContactTracker& tracker,
                             const Handlers& handlers) {
    auto tell = [](Collider2D& self, Collider2D& other, Handler handler) {
        const auto& components = self.gameObject()->components();
        for (std::size_t i = 0; i < components.size(); ++i)
            if (Component* c = components[i].get(); c->enabled()) (c->*handler)(other);
    };
    for (const ContactEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            // Looked up again for each side: the first side's handler may have switched things off.
            Collider2D* self = known(side == 0 ? e.key.a : e.key.b);
            Collider2D* other = known(side == 0 ? e.key.b : e.key.a);
            if (!self || !other) break;
            if (e.phase == ContactPhase::Enter) {
                // Marked before the call: if this handler switches its own collider off, the exit
                // reaches this side, while the other side hears neither enter nor exit.
                if (!tracker.markTold(e.key, side)) break;
                tell(*self, *other, handlers.enter);
            } else if (e.phase == ContactPhase::Stay) {
                if (!tracker.contains(e.key)) break;
                tell(*self, *other, handlers.stay);
            } else if (e.told & (1u << side)) {
                tell(*self, *other, handlers.exit);
            }
        }
    }
}

std::vector<Collider2D*> PhysicsSystem::OverlapPoint(Vec2 point) {
    syncTransforms();
    b2Vec2 p = toB2(point);
    // The broad phase wants a box, so the point gets a tiny one; TestPoint then decides on the
    // exact point.
    b2AABB box;
    box.lowerBound = p - b2Vec2{b2_epsilon, b2_epsilon};
    box.upperBound = p + b2Vec2{b2_epsilon, b2_epsilon};
    return query(*world_, box, [&](const b2FixtureProxy& proxy) { return proxy.fixture->TestPoint(p); });
}

std::vector<Collider2D*> PhysicsSystem::OverlapBox(Vec2 center, Vec2 size, float angleDegrees) {
    // The negated tests also turn away NaN sizes.
    if (!(size.x > 0) || !(size.y > 0)) return {};
    syncTransforms();
    b2PolygonShape shape;
    // The corners are already in world space, which is why the shape is paired with an identity
    // transform. SetAsBox takes half sizes, so a 4 by 2 box passes 2 and 1.
    shape.SetAsBox(size.x * 0.5f, size.y * 0.5f, toB2(center), angleDegrees * kDegToRad);
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    return query(*world_, box, [&](const b2FixtureProxy& proxy) {
        return b2TestOverlap(&shape, 0, proxy.fixture->GetShape(), proxy.childIndex, identity,
                             proxy.fixture->GetBody()->GetTransform());
    });
}

}  // namespace eng
