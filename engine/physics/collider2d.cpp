/*
 * Keeps a collider's Box2D fixtures in step with its transform, shape and trigger switch. Enabling
 * hands the collider to the physics system, which calls attach; the fixtures then sit on a
 * Rigidbody2D's body or on a static body the collider owns. attach records the outline, frame and
 * trigger state it built from, and sync compares the present values with that record to rebuild
 * only on a difference.
 */
#include "engine/physics/collider2d.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/fixture_builder.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {
namespace {

bool sameFrame(const Affine2& p, const Affine2& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

}  // namespace

void Collider2D::fields(Fields<Collider2D> f) {
    f.add("offset", &Collider2D::offset);
    f.add("isTrigger", &Collider2D::isTrigger);
}

Collider2D::~Collider2D() {
    // Null when the collider was never enabled, or when the system went first and cleared it.
    if (system_) system_->forget(*this);
}

void Collider2D::OnEnable() {
    if (auto* physics = gameObject()->world()->system<PhysicsSystem>()) physics->addCollider(*this);
}

void Collider2D::OnDisable() {
    if (system_) system_->removeCollider(*this);
}

// Multiplies the local matrices from the collider's object up to, but not including, the body's
// object, then applies the body's world scale, because a Box2D body has a position and an angle
// but no scale. With a body scaled by 2 and a child at local x 3, the child's origin lands at x 6.
Affine2 Collider2D::frameInBody() const {
    Transform* self = transform();
    Transform* bodyTransform = attached_ ? attached_->transform() : self;
    Affine2 chain;
    for (Transform* t = self; t && t != bodyTransform; t = t->parent()) chain = t->localMatrix() * chain;
    Vec3 s = bodyTransform->lossyScale();
    return Affine2{s.x, 0, 0, s.y, 0, 0} * chain;
}

void Collider2D::markMassDirty() {
    if (attached_) attached_->massDirty_ = true;
}

void Collider2D::attach(b2World& world, Rigidbody2D* rb) {
    // Leaves the earlier body first, so its fixtures and collider count stay right when a collider
    // changes bodies.
    detach(world);
    attached_ = rb;
    if (rb) {
        ++rb->attachedColliders_;
        body_ = rb->body_;
    } else {
        Vec3 p = transform()->position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(p.xy());
        def.angle = transform()->eulerZ() * kDegToRad;
        body_ = world.CreateBody(&def);
        syncedPosition_ = p.xy();
        syncedAngle_ = transform()->eulerZ();
    }
    // The record must be filled before rebuildFixtures, which reads it and not the live values.
    builtOutline_.clear();
    outline(builtOutline_);
    builtFrame_ = frameInBody();
    builtTrigger_ = isTrigger;
    rebuildFixtures();
}

void Collider2D::detach(b2World& world) {
    if (!body_) return;
    // Destroying an own body frees its fixtures too. A shared body lives on, so there they are
    // removed one by one, and attached_ is cleared last because the mass flag and the count are
    // reached through it.
    if (ownsBody()) {
        world.DestroyBody(body_);
    } else {
        for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
        markMassDirty();
        --attached_->attachedColliders_;
    }
    fixtures_.clear();
    body_ = nullptr;
    attached_ = nullptr;
}

void Collider2D::rebuildFixtures() {
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
    fixtures_.clear();
    FixtureOptions options;
    options.sensor = builtTrigger_;
    options.userData = reinterpret_cast<std::uintptr_t>(this);
    const TypeInfo* type = nullptr;
    if (auto* registry = gameObject()->world()->system<TypeRegistry>()) type = registry->of(*this);
    options.owner = cat(type ? type->name : "collider", " on '", gameObject()->path(), "'");
    createFixtures(*body_, builtOutline_, builtFrame_, options, fixtures_);
    markMassDirty();
}

bool Collider2D::sync(ShapeOutline& scratch) {
    if (!body_) return false;
    scratch.clear();
    outline(scratch);
    Affine2 frame = frameInBody();
    const bool rebuilt = !(scratch == builtOutline_) || !sameFrame(frame, builtFrame_) || isTrigger != builtTrigger_;
    if (rebuilt) {
        // The swap also hands the old outline's storage to scratch for the next collider.
        std::swap(scratch, builtOutline_);
        builtFrame_ = frame;
        builtTrigger_ = isTrigger;
        rebuildFixtures();
    }
    // On a Rigidbody2D the collider moves with that body, so only its own static body needs
    // placing.
    if (!ownsBody()) return rebuilt;
    Vec2 p = transform()->position().xy();
    float angle = transform()->eulerZ();
    if (p == syncedPosition_ && angle == syncedAngle_) return rebuilt;
    body_->SetTransform(toB2(p), angle * kDegToRad);
    syncedPosition_ = p;
    syncedAngle_ = angle;
    return true;
}

bool Collider2D::inSimulation() const { return body_ && body_->IsEnabled(); }

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!body_) return false;
    system_->syncTransforms();  // may take the body out of the simulation or back
    if (!inSimulation()) return false;
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(toB2(point))) return true;
    return false;
}

Rect Collider2D::bounds() const {
    if (!inSimulation() || fixtures_.empty()) return {};
    b2AABB box;
    box.lowerBound.Set(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    // The box starts inside out, so the first Combine takes over the first part's bounds whole.
    box.upperBound = -box.lowerBound;
    for (b2Fixture* f : fixtures_)
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB part;
            f->GetShape()->ComputeAABB(&part, body_->GetTransform(), child);
            box.Combine(part);
        }
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

}  // namespace eng
