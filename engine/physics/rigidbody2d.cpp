/*
 * Mirrors the component's fields into a Box2D body and carries poses between that body and the
 * transform. While there is no body, velocities, forces and impulses gather in the pending
 * members; createBody applies them, and destroyBody saves the velocities again, so motion survives
 * a switch off and on. applySettings compares the fields with the last applied set, so a changed
 * field takes effect the next time it runs. pullPose and pushPose share the synced pose, which
 * tells a move made by the game from one the body wrote. Angles are degrees here and radians in
 * Box2D.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_system.h"

namespace eng {
namespace {

b2BodyType b2TypeOf(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Indexed by the enum's value in both read and write, so the order must match RigidbodyType2D.
constexpr const char* kTypeNames[] = {"Dynamic", "Kinematic", "Static"};

}  // namespace

void FieldCodec<RigidbodyType2D>::read(const Json& j, RigidbodyType2D& v, LoadContext& ctx) {
    if (j.is_number_integer()) {
        int n = j.get<int>();
        if (n < 0 || n > 2) ctx.fail("body type must be 0 (Dynamic), 1 (Kinematic) or 2 (Static)");
        v = static_cast<RigidbodyType2D>(n);
        return;
    }
    if (j.is_string())
        for (int i = 0; i < 3; ++i)
            if (j.get<std::string>() == kTypeNames[i]) {
                v = static_cast<RigidbodyType2D>(i);
                return;
            }
    ctx.fail("expected \"Dynamic\", \"Kinematic\" or \"Static\"");
}

Json FieldCodec<RigidbodyType2D>::write(const RigidbodyType2D& v) { return kTypeNames[static_cast<int>(v)]; }

void Rigidbody2D::fields(Fields<Rigidbody2D> f) {
    f.add("bodyType", &Rigidbody2D::bodyType);
    f.add("gravityScale", &Rigidbody2D::gravityScale);
    f.add("mass", &Rigidbody2D::mass);
    f.add("freezeRotation", &Rigidbody2D::freezeRotation);
    f.add("simulated", &Rigidbody2D::simulated);
}

void Rigidbody2D::OnEnable() {
    if (auto* physics = gameObject()->world()->system<PhysicsSystem>()) physics->addBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (auto* physics = gameObject()->world()->system<PhysicsSystem>()) physics->removeBody(*this);
}

void Rigidbody2D::createBody(b2World& world) {
    Vec3 p = transform()->position();
    b2BodyDef def;
    def.type = b2TypeOf(bodyType);
    def.position = toB2(p.xy());
    def.angle = transform()->eulerZ() * kDegToRad;
    body_ = world.CreateBody(&def);
    // Forgetting the applied set makes applySettings push every field to the new body, even when
    // none changed since the last one.
    applied_.reset();
    massDirty_ = true;
    applySettings();
    // The body was just placed at the transform, so recording that pose keeps the next pullPose
    // from taking it for a move.
    recordPose();
    body_->SetLinearVelocity(toB2(pendingVelocity_));
    body_->SetAngularVelocity(pendingAngularVelocity_ * kDegToRad);
    // Forces and impulses come after applySettings, since Box2D ignores them on a body that is not
    // dynamic and divides an impulse by the mass. They are cleared below so that a later body does
    // not get them twice; velocities need no clearing, as destroyBody overwrites them.
    if (pendingForce_ != Vec2{}) body_->ApplyForceToCenter(toB2(pendingForce_), true);
    if (pendingImpulse_ != Vec2{}) body_->ApplyLinearImpulseToCenter(toB2(pendingImpulse_), true);
    pendingForce_ = pendingImpulse_ = {};
}

void Rigidbody2D::destroyBody(b2World& world) {
    if (!body_) return;
    pendingVelocity_ = velocity();
    pendingAngularVelocity_ = angularVelocity();
    world.DestroyBody(body_);
    body_ = nullptr;
}

void Rigidbody2D::applySettings() {
    if (!body_) return;
    Applied want{bodyType, gravityScale, mass, freezeRotation, simulated};
    if (applied_ && *applied_ == want && !massDirty_) return;
    bool fresh = !applied_;
    if (fresh || applied_->bodyType != want.bodyType) {
        body_->SetType(b2TypeOf(bodyType));
        // Box2D recomputes the mass from the shapes when the type or the rotation lock changes,
        // which discards the mass set here, so both mark it dirty.
        massDirty_ = true;
    }
    if (fresh || applied_->gravityScale != want.gravityScale) body_->SetGravityScale(gravityScale);
    if (fresh || applied_->freezeRotation != want.freezeRotation) {
        body_->SetFixedRotation(freezeRotation);
        massDirty_ = true;
    }
    if (fresh || applied_->simulated != want.simulated) body_->SetEnabled(simulated);
    if (fresh || applied_->mass != want.mass) {
        massDirty_ = true;
        // Written as a negation so that NaN is caught too. It sits inside the change test, so a
        // bad mass is logged once and not on every call.
        if (!(mass > 0))
            Log::error(cat("Rigidbody2D on '", gameObject()->path(), "': mass must be above zero; using 1"));
    }
    if (massDirty_ && bodyType == RigidbodyType2D::Dynamic) {
        // Box2D derives mass from the shapes; keep their distribution but scale it to the set mass.
        float target = mass > 0 ? mass : 1.0f;
        // Starts again from the shapes' own mass; otherwise the scaling would build on the result
        // of the previous call.
        body_->ResetMassData();
        b2MassData data;
        body_->GetMassData(&data);
        if (data.mass > 0) {
            // Inertia is proportional to mass: shapes weighing 4 with inertia 2 and a target of 1
            // give 2 * 1 / 4 = 0.5.
            data.I *= target / data.mass;
        } else {
            // Without any mass from shapes there is no distribution to scale, so the body acts as
            // a point mass at its origin.
            data.I = 0;
            data.center.SetZero();
        }
        data.mass = target;
        body_->SetMassData(&data);
    }
    applied_ = want;
    massDirty_ = false;
}

void Rigidbody2D::recordPose() {
    // Read back from the transform, not from the body, so any rounding in the transform's
    // conversions is on both sides of pullPose's exact comparison.
    syncedPosition_ = transform()->position().xy();
    syncedAngle_ = transform()->eulerZ();
}

bool Rigidbody2D::pullPose() {
    if (!body_) return false;
    Vec2 p = transform()->position().xy();
    float angle = transform()->eulerZ();
    if (p == syncedPosition_ && angle == syncedAngle_) return false;
    body_->SetTransform(toB2(p), angle * kDegToRad);
    body_->SetAwake(true);
    syncedPosition_ = p;
    syncedAngle_ = angle;
    return true;
}

void Rigidbody2D::pushPose() {
    // Skipped bodies did not move in the step, and leaving their transform alone lets a move by
    // the game still show up in pullPose.
    if (!body_ || body_->GetType() == b2_staticBody || !body_->IsAwake() || !body_->IsEnabled()) return;
    const b2Vec2& p = body_->GetPosition();
    Transform* t = transform();
    t->setPosition({p.x, p.y, t->position().z});
    t->setEulerZ(body_->GetAngle() / kDegToRad);
    recordPose();
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    return fromB2(body_->GetLinearVelocity());
}

void Rigidbody2D::setVelocity(Vec2 v) {
    // Box2D drops a velocity set on a static body, so a switch from Static to Dynamic must reach
    // the body first.
    applySettings();
    if (body_)
        body_->SetLinearVelocity(toB2(v));
    else
        pendingVelocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() / kDegToRad : pendingAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    applySettings();
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
    else
        pendingAngularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    applySettings();
    if (!body_) {
        (mode == ForceMode2D::Impulse ? pendingImpulse_ : pendingForce_) += force;
        return;
    }
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(toB2(force), true);
    else
        body_->ApplyForceToCenter(toB2(force), true);
}

bool Rigidbody2D::inSimulation() const { return body_ && body_->IsEnabled(); }

Vec2 Rigidbody2D::position() const {
    // Once a body exists its own position is returned, so a transform moved since the last
    // pullPose does not show here yet.
    if (!body_) return transform()->position().xy();
    return fromB2(body_->GetPosition());
}

}  // namespace eng
