#pragma once
// A headless world with helpers to place tagged objects with colliders and bodies, stepping one
// physics step per frame.
#include <string>

#include "contact_recorder.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_colliders.h"
#include "support/test_world.h"

namespace testing_support {

enum class Body { None, Static, Kinematic, Dynamic };

struct PhysicsStage {
    static constexpr float kStep = 0.02f;  // the default fixed step: one physics step a frame
    TestWorld tw{false};

    eng::PhysicsSystem& physics() { return tw.world().require<eng::PhysicsSystem>(); }
    void step(int frames = 1) { tw.step(frames, kStep); }

    eng::GameObject* make(const std::string& tag, eng::Vec2 at, eng::Transform* parent = nullptr) {
        auto* o = tw.create(tag, parent);
        o->setTag(tag);
        o->transform()->setPosition({at, 0});
        return o;
    }
    static eng::Rigidbody2D* addBody(eng::GameObject* o, Body body, float gravityScale = 0) {
        if (body == Body::None) return nullptr;
        auto* rb = o->AddComponent<eng::Rigidbody2D>();
        rb->gravityScale = gravityScale;
        rb->bodyType = body == Body::Static      ? eng::RigidbodyType2D::Static
                       : body == Body::Kinematic ? eng::RigidbodyType2D::Kinematic
                                                 : eng::RigidbodyType2D::Dynamic;
        return rb;
    }
    /// A 1x1 box at `at`; a trigger unless told otherwise.
    ContactRecorder* box(const std::string& tag, eng::Vec2 at, bool trigger = true, Body body = Body::None) {
        auto* o = make(tag, at);
        addBody(o, body);
        o->AddComponent<eng::BoxCollider2D>()->isTrigger = trigger;
        return o->AddComponent<ContactRecorder>();
    }
    /// A ball of radius 0.25 at `at`; solid unless told otherwise.
    ContactRecorder* ball(const std::string& tag, eng::Vec2 at, bool trigger = false, Body body = Body::None,
                          eng::Transform* parent = nullptr) {
        auto* o = make(tag, at, parent);
        addBody(o, body);
        auto* c = o->AddComponent<eng::CircleCollider2D>();
        c->radius = 0.25f;
        c->isTrigger = trigger;
        return o->AddComponent<ContactRecorder>();
    }
};

}  // namespace testing_support
