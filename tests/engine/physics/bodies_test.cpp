// Rigid bodies: gravity, forces, collisions, and bodies that follow their transforms.
#include <gtest/gtest.h>

#include "physics_stage.h"

namespace {

using testing_support::Body;
using testing_support::ContactRecorder;
using testing_support::PhysicsStage;
using Strings = std::vector<std::string>;

// Fifty steps of 0.02 s make the one second for which the expected velocities are given.
TEST(Bodies, DynamicBodyFallsUnderGravityAndWritesItsTransform) {
    struct Case {
        const char* name;
        float gravityScale;
        eng::Vec2 worldGravity;
        float expectedVelocityY;  // after one second
    };
    const Case cases[] = {
        {"default gravity", 1, {0, -9.81f}, -9.81f},
        {"double scale", 2, {0, -9.81f}, -19.62f},
        {"no gravity for this body", 0, {0, -9.81f}, 0},
        {"world gravity changed", 1, {0, -2}, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsStage s;
        s.physics().setGravity(c.worldGravity);
        auto* o = s.make("Leaf", {0, 10});
        auto* rb = PhysicsStage::addBody(o, Body::Dynamic, c.gravityScale);
        o->AddComponent<eng::BoxCollider2D>();
        s.step(50);
        EXPECT_NEAR(rb->velocity().y, c.expectedVelocityY, 1e-3f);
        // Semi-implicit Euler: the drop after n steps is g * dt^2 * n(n+1)/2.
        float drop = -c.expectedVelocityY * 0.02f * 0.02f * 50 * 51 / 2;
        // With default gravity the drop is 9.81 * 0.0004 * 1275, about 5.003, which leaves y near
        // 4.997. The textbook g * t^2 / 2 would give 4.905 and miss the tolerance, because
        // velocity is updated before position in each step.
        EXPECT_NEAR(o->transform()->position().y, 10 - drop, 1e-3f);
        EXPECT_FLOAT_EQ(o->transform()->position().x, 0);
    }
}

TEST(Bodies, ImpulseChangesVelocityAtOnceAndForceActsForOneStep) {
    PhysicsStage s;
    auto* o = s.make("Box", {0, 0});
    // No gravity scale is passed here, and the checks on y below count on gravity adding nothing.
    auto* rb = PhysicsStage::addBody(o, Body::Dynamic);
    rb->mass = 2;
    o->AddComponent<eng::BoxCollider2D>();
    // An impulse of 4 on mass 2 gives velocity 2 right away, before a step has run.
    rb->AddForce({4, 0}, eng::ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5f);  // impulse / mass
    rb->AddForce({0, 100});
    s.step();
    // A force waits for the step: 100 / 2 * 0.02 = 1. The second step must not add another 1.
    EXPECT_NEAR(rb->velocity().y, 1, 1e-4f);  // force / mass * dt
    s.step();
    EXPECT_NEAR(rb->velocity().y, 1, 1e-4f) << "the force was spent in one step";
    EXPECT_NEAR(o->transform()->position().x, 2 * 0.04f, 1e-4f);
}

TEST(Bodies, BodyMadeDynamicAtRunTimeTakesTheForceAtOnce) {
    PhysicsStage s;
    auto* o = s.make("Leaf", {0, 0});
    auto* rb = PhysicsStage::addBody(o, Body::Static);
    o->AddComponent<eng::BoxCollider2D>();
    // Lets the body enter the simulation as static first, so that the change below happens to a
    // body already there.
    s.step();
    rb->bodyType = eng::RigidbodyType2D::Dynamic;
    // Follows the type change with no step between. The force must not be lost on a body still
    // treated as static: with mass 1 it gives -50 * 0.02 = -1.
    rb->AddForce({-50, 50});
    s.step();
    EXPECT_NEAR(rb->velocity().x, -1, 1e-4f);
    EXPECT_LT(o->transform()->position().x, 0);
}

TEST(Bodies, TwoDynamicBodiesReportCollisionEnterAndExitToBoth) {
    PhysicsStage s;
    ContactRecorder* left = s.ball("Left", {-1, 0}, false, Body::Dynamic);
    ContactRecorder* right = s.ball("Right", {1, 0}, false, Body::Dynamic);
    auto* lb = left->GetComponent<eng::Rigidbody2D>();
    auto* rbody = right->GetComponent<eng::Rigidbody2D>();
    lb->setVelocity({3, 0});
    rbody->setVelocity({-3, 0});
    // The balls are 0.5 wide and start 2 apart, so a gap of 1.5 closes at speed 6 in 0.25 s.
    // Twenty steps are 0.4 s, enough to meet.
    s.step(20);
    EXPECT_EQ(left->events, Strings{"hit Right"});
    EXPECT_EQ(right->events, Strings{"hit Left"});
    // Sends them apart again, since the exit is reported only once they no longer touch.
    lb->setVelocity({-5, 0});
    rbody->setVelocity({5, 0});
    s.step(5);
    EXPECT_EQ(left->events, (Strings{"hit Right", "part Right"}));
    EXPECT_EQ(right->events, (Strings{"hit Left", "part Left"}));
}

TEST(Bodies, FallingBodyLandsOnGroundWithoutBodyAndSwitchingTheGroundOffEndsTheCollision) {
    PhysicsStage s;
    ContactRecorder* ground = s.box("Boundry", {0, -1}, false);
    ground->transform()->setLocalScale({10, 1, 1});
    auto* o = s.make("Object", {0, 2});
    PhysicsStage::addBody(o, Body::Dynamic, 1);
    o->AddComponent<eng::BoxCollider2D>()->size = {0.5f, 0.5f};
    auto* falling = o->AddComponent<ContactRecorder>();
    s.step(100);
    EXPECT_EQ(falling->events, Strings{"hit Boundry"});
    // The box is 0.5 high, so its centre rests 0.25 above the ground's top. The tolerance leaves
    // room for the small gap or overlap of a resting contact.
    EXPECT_NEAR(o->transform()->position().y, -0.25f, 0.02f) << "resting on the ground's top at -0.5";
    // The end of the collision is reported during this call; no step runs before the check that
    // follows.
    ground->gameObject()->SetActive(false);
    EXPECT_EQ(falling->events, (Strings{"hit Boundry", "part Boundry"}));
}

TEST(Bodies, ToolMovedOntoASleepingBodyWakesItAndHitsIt) {
    PhysicsStage s;
    s.box("Boundry", {0, -1}, false)->transform()->setLocalScale({10, 1, 1});
    ContactRecorder* prop = s.ball("Prop", {0, -0.25f}, false, Body::Dynamic);
    prop->GetComponent<eng::Rigidbody2D>()->gravityScale = 1;
    ContactRecorder* tool = s.ball("Tool", {-3, -0.25f});
    s.step(100);  // the prop settles and falls asleep
    ASSERT_EQ(prop->events, Strings{"hit Boundry"});
    // Two balls of radius 0.25 with centres 0.3 apart overlap by 0.2. A sleeping body is not
    // simulated until something wakes it, so the moved tool has to do that before the prop can be
    // pushed.
    tool->transform()->setPosition({-0.3f, -0.25f, 0});
    s.step(10);
    EXPECT_EQ(prop->events, (Strings{"hit Boundry", "hit Tool"}));
    EXPECT_EQ(tool->events, Strings{"hit Prop"});
    EXPECT_GT(prop->transform()->position().x, 0.1f) << "pushed aside";
}

TEST(Bodies, ToolReshapedOntoASleepingBodyWakesItAndHitsIt) {
    struct Case {
        const char* name;
        void (*reshape)(eng::CircleCollider2D& tool);
    };
    // The tool starts 0.6 from the prop, a gap of 0.1 for two radii of 0.25. Radius 0.5 makes them
    // overlap by 0.15, and so does the doubled scale. The offset brings the centres to 0.3 apart,
    // an overlap of 0.2.
    const Case cases[] = {
        {"radius", [](eng::CircleCollider2D& tool) { tool.radius = 0.5f; }},
        {"offset",
         [](eng::CircleCollider2D& tool) {
             tool.offset = {0.3f, 0};
         }},
        {"scale",
         [](eng::CircleCollider2D& tool) {
             tool.transform()->setLocalScale({2, 2, 1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsStage s;
        s.box("Boundry", {0, -1}, false)->transform()->setLocalScale({10, 1, 1});
        ContactRecorder* prop = s.ball("Prop", {0, -0.25f}, false, Body::Dynamic);
        prop->GetComponent<eng::Rigidbody2D>()->gravityScale = 1;
        ContactRecorder* tool = s.ball("Tool", {-0.6f, -0.25f});  // a finger's width short of the prop
        s.step(100);                                              // the prop settles and falls asleep
        // Makes sure the tool has not touched the prop yet, so that a later hit can only come from
        // the reshaping.
        ASSERT_EQ(prop->events, Strings{"hit Boundry"});
        c.reshape(*tool->GetComponent<eng::CircleCollider2D>());
        s.step(10);
        EXPECT_EQ(prop->events, (Strings{"hit Boundry", "hit Tool"}));
        EXPECT_GT(prop->transform()->position().x, 0.1f) << "pushed aside";
    }
}

TEST(Bodies, UnsimulatedStaticBodyMovedOrReshapedOntoASleepingBodyLeavesItAsleep) {
    PhysicsStage s;
    s.box("Boundry", {0, -1}, false)->transform()->setLocalScale({10, 1, 1});
    ContactRecorder* prop = s.ball("Prop", {0, -0.25f}, false, Body::Dynamic);
    prop->GetComponent<eng::Rigidbody2D>()->gravityScale = 1;
    ContactRecorder* tool = s.ball("Tool", {-3, -0.25f}, false, Body::Static);
    // Set before the first step, so the tool takes no part in the simulation from the start.
    tool->GetComponent<eng::Rigidbody2D>()->simulated = false;
    s.step(100);
    ASSERT_EQ(prop->events, Strings{"hit Boundry"});
    tool->transform()->setPosition({-0.6f, -0.25f, 0});
    s.step();
    // The same place and radius woke the prop in the test above. Here the tool's body is not
    // simulated, so the overlap must neither wake nor push it, and x stays at 0.
    tool->GetComponent<eng::CircleCollider2D>()->radius = 0.5f;
    s.step(10);
    EXPECT_EQ(prop->events, Strings{"hit Boundry"});
    EXPECT_FLOAT_EQ(prop->transform()->position().x, 0);
}

TEST(Bodies, StaticAndKinematicBodiesFollowTheirTransformWithChildColliders) {
    for (Body body : {Body::Static, Body::Kinematic}) {
        PhysicsStage s;
        auto* holder = s.make("Holder", {0, 0});
        PhysicsStage::addBody(holder, body);
        auto* child = s.make("Tip", {0, 1}, holder->transform());
        auto* tip = child->AddComponent<eng::CircleCollider2D>();
        s.step();
        // The child has no body of its own, so its collider belongs to the one on its parent.
        EXPECT_EQ(tip->attachedRigidbody(), holder->GetComponent<eng::Rigidbody2D>());
        holder->transform()->setPosition({3, 0, 0});
        // Turned by 90 degrees, the tip's local {0, 1} points to {-1, 0}. Added to the holder's
        // {3, 0}, that puts it at {2, 0}.
        holder->transform()->setLocalEulerZ(90);
        s.step();
        EXPECT_FALSE(tip->OverlapPoint({0, 1}));
        EXPECT_TRUE(tip->OverlapPoint({2, 0})) << "the tip turned with its holder";
        EXPECT_FLOAT_EQ(holder->transform()->position().x, 3) << "not moved by the simulation";
    }
}

TEST(Bodies, DisablingTheBodyLeavesItsCollidersFollowingTheirTransforms) {
    PhysicsStage s;
    auto* o = s.make("Mosquito", {0, 0});
    auto* rb = PhysicsStage::addBody(o, Body::Dynamic, 1);
    auto* box = o->AddComponent<eng::BoxCollider2D>();
    s.step(10);
    float fallen = o->transform()->position().y;
    EXPECT_LT(fallen, 0);
    rb->setEnabled(false);
    // The collider lets go of the body at once, with no step between, and takes it back just as
    // directly when the body is enabled again.
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    s.step(10);
    // Without an active body nothing pulls the object down, so ten steps leave it exactly where it
    // was.
    EXPECT_FLOAT_EQ(o->transform()->position().y, fallen);
    rb->setEnabled(true);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    s.step();
    EXPECT_LT(o->transform()->position().y, fallen) << "falls on with the velocity it had";
}

TEST(Bodies, UnsimulatedBodyAndItsCollidersLeaveTheSimulation) {
    PhysicsStage s;
    ContactRecorder* zone = s.box("Zone", {0, 0});
    ContactRecorder* ball = s.ball("Ball", {0, 0}, false, Body::Dynamic);
    auto* rb = ball->GetComponent<eng::Rigidbody2D>();
    s.step();
    // Unlike disabling the body, this takes its colliders out as well: they answer no overlap
    // query, have empty bounds, and the zone reports an exit at the step.
    rb->simulated = false;
    s.step();
    EXPECT_FALSE(rb->inSimulation());
    EXPECT_FALSE(ball->GetComponent<eng::Collider2D>()->inSimulation());
    EXPECT_EQ(zone->events, (Strings{"enter Ball", "exit Ball"}));
    EXPECT_TRUE(s.physics().OverlapPoint({0, 0}).size() == 1u) << "only the zone";
    auto* collider = ball->GetComponent<eng::Collider2D>();
    EXPECT_FALSE(collider->OverlapPoint({0, 0}));
    EXPECT_EQ(collider->bounds(), eng::Rect{});
    rb->simulated = true;
    // Queries see the collider as soon as the flag is set, but the zone's new "enter" comes only
    // with the next step.
    EXPECT_TRUE(collider->OverlapPoint({0, 0})) << "back before the next step";
    s.step();
    EXPECT_EQ(zone->events.back(), "enter Ball");
    EXPECT_NEAR(collider->bounds().w, 0.5f, 0.01f);
}

}  // namespace
