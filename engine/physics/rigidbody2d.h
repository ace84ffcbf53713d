#pragma once
// A 2D body: Box2D moves a dynamic body and the body writes its transform; static and kinematic
// bodies follow their transform (a kinematic body also moves by its own velocity). The colliders on
// its object and its children move with it.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/fields.h"

class b2Body;
class b2World;

namespace eng {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

/// Data names the body type by word ("Dynamic", "Kinematic", "Static") or by its number.
template <>
struct FieldCodec<RigidbodyType2D> : ValueCopy<RigidbodyType2D> {
    static void read(const Json& j, RigidbodyType2D& v, LoadContext& ctx);
    static Json write(const RigidbodyType2D& v);
};

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    float mass = 1;
    bool freezeRotation = false;
    bool simulated = true;  // off: the body and its colliders leave the simulation but keep their state

    static void fields(Fields<Rigidbody2D> f);

    void OnEnable() override;
    void OnDisable() override;

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// A force acts during the next step; an impulse changes the velocity at once. Only dynamic
    /// bodies respond; a body type changed just before takes effect first.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    Vec2 position() const;
    bool inSimulation() const;

private:
    friend class PhysicsSystem;
    friend class Collider2D;

    void createBody(b2World& world);
    /// Keeps the velocities for when the body returns.
    void destroyBody(b2World& world);
    /// Brings the Box2D body in line with the fields above (the game may change them at any time).
    void applySettings();
    /// Teleports the body to its transform when the game moved the transform since the last sync;
    /// true when it did.
    bool pullPose();
    /// Writes a moving body's pose to its transform.
    void pushPose();
    void recordPose();

    b2Body* body_ = nullptr;
    struct Applied {
        RigidbodyType2D bodyType;
        float gravityScale, mass;
        bool freezeRotation, simulated;
        bool operator==(const Applied&) const = default;
    };
    std::optional<Applied> applied_;  // empty: nothing applied to a fresh body yet
    bool massDirty_ = true;
    int attachedColliders_ = 0;  // colliders whose fixtures sit on this body
    Vec2 syncedPosition_;
    float syncedAngle_ = 0;
    // Kept while the body is out of the simulation, applied when it returns.
    Vec2 pendingVelocity_;
    float pendingAngularVelocity_ = 0;
    Vec2 pendingForce_, pendingImpulse_;
};

}  // namespace eng
