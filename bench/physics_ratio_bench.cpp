// The physics step with our passes (transform sync, trigger pass, contact dispatch) beside raw
// Box2D stepping the same scene, from 60 to 6,000 colliders, in one run. The scene repeats a cell
// of six colliders: a trigger, a tool moved by its transform across it, a dynamic prop and three
// pieces of static scenery. Target: ours at most 2x raw Box2D at every size.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_colliders.h"

namespace {

// Both benchmarks divide their argument by this: 60, 600 and 6,000 give 10, 100 and 1,000 cells.
// An argument that is not a multiple of six would lose its remainder.
constexpr int kPerCell = 6;
constexpr float kStep = 0.02f;

eng::Vec2 cellOrigin(int cell) { return {static_cast<float>(cell % 40) * 3.0f, static_cast<float>(cell / 40) * 3.0f}; }

// The tool swings 0.8 either way. With its radius of 0.3 it clears the trigger's edge at 0.4 at
// each end, so overlaps keep starting and ending. To the right it reaches 1.1, past the prop's
// first left edge at 0.95, and can push it. Adding the cell number to the phase keeps the tools
// from moving in unison.
float toolOffset(int cell, float t) { return 0.8f * std::sin(3 * t + static_cast<float>(cell)); }

void BM_StepOurs(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0)) / kPerCell;
    eng::World world;
    auto& physics = world.addSystem<eng::PhysicsSystem>(eng::Vec2{0, 0});
    std::vector<eng::Transform*> tools;
    auto at = [&](const char* name, eng::Vec2 p) {
        auto* o = world.CreateObject(name);
        o->transform()->setPosition({p, 0});
        return o;
    };
    for (int c = 0; c < cells; ++c) {
        const eng::Vec2 o = cellOrigin(c);
        auto* trigger = at("Part", o)->AddComponent<eng::BoxCollider2D>();
        trigger->isTrigger = true;
        trigger->size = {0.8f, 0.8f};
        auto* tool = at("Tool", o);
        tool->AddComponent<eng::CircleCollider2D>()->radius = 0.3f;
        // One tool per cell in cell order, so the stepping loop can use the cell number as the
        // index.
        tools.push_back(tool->transform());
        auto* prop = at("Prop", {o.x + 1.2f, o.y});
        prop->AddComponent<eng::Rigidbody2D>();
        prop->AddComponent<eng::BoxCollider2D>()->size = {0.5f, 0.4f};
        at("Scenery", {o.x, o.y + 1.2f})->AddComponent<eng::CircleCollider2D>()->radius = 0.25f;
        at("Scenery", {o.x + 1.2f, o.y + 1.2f})->AddComponent<eng::BoxCollider2D>()->size = {0.4f, 0.4f};
        at("Scenery", {o.x - 1.2f, o.y + 1.2f})->AddComponent<eng::PolygonCollider2D>()->points = {
            {-0.3f, -0.2f}, {0.3f, -0.2f}, {0, 0.3f}};
    }
    float t = 0;
    for (auto _ : state) {
        t += kStep;
        for (int c = 0; c < cells; ++c) {
            const eng::Vec2 o = cellOrigin(c);
            // Worked out from the cell origin each step and not added to the last position, so no
            // rounding error builds up and both benchmarks put a tool in the same place at the
            // same step.
            tools[static_cast<std::size_t>(c)]->setPosition({o.x + toolOffset(c, t), o.y, 0});
        }
        physics.fixedStep(world, kStep);
    }
    state.counters["colliders"] = static_cast<double>(physics.colliders().size());
}

void BM_StepRawBox2D(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0)) / kPerCell;
    // Zero gravity, as the scene has no floor and the props would otherwise fall away from their
    // cells.
    b2World world({0, 0});
    std::vector<b2Body*> tools;
    // CreateFixture clones the shape, so the few shapes below can serve every cell. Each piece
    // gets a body of its own.
    auto body = [&](b2BodyType type, eng::Vec2 p, const b2Shape& shape, bool sensor) {
        b2BodyDef def;
        def.type = type;
        def.position = {p.x, p.y};
        b2Body* b = world.CreateBody(&def);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = sensor;
        fixture.density = 1;
        b->CreateFixture(&fixture);
        return b;
    };
    b2PolygonShape triggerBox, propBox, sceneryBox, triangle;
    // SetAsBox takes half extents: 0.4 here stands for the 0.8 wide trigger above. A size changed
    // in one benchmark must be changed in the other, or the scenes no longer match.
    triggerBox.SetAsBox(0.4f, 0.4f);
    propBox.SetAsBox(0.25f, 0.2f);
    sceneryBox.SetAsBox(0.2f, 0.2f);
    const b2Vec2 corners[] = {{-0.3f, -0.2f}, {0.3f, -0.2f}, {0, 0.3f}};
    triangle.Set(corners, 3);
    b2CircleShape toolCircle, sceneryCircle;
    toolCircle.m_radius = 0.3f;
    sceneryCircle.m_radius = 0.25f;
    for (int c = 0; c < cells; ++c) {
        const eng::Vec2 o = cellOrigin(c);
        body(b2_staticBody, o, triggerBox, true);
        // Box2D makes no contact between two static bodies, so a tool crossing its trigger creates
        // none here; its contacts are with props.
        tools.push_back(body(b2_staticBody, o, toolCircle, false));
        body(b2_dynamicBody, {o.x + 1.2f, o.y}, propBox, false);
        body(b2_staticBody, {o.x, o.y + 1.2f}, sceneryCircle, false);
        body(b2_staticBody, {o.x + 1.2f, o.y + 1.2f}, sceneryBox, false);
        body(b2_staticBody, {o.x - 1.2f, o.y + 1.2f}, triangle, false);
    }
    float t = 0;
    for (auto _ : state) {
        t += kStep;
        for (int c = 0; c < cells; ++c) {
            const eng::Vec2 o = cellOrigin(c);
            tools[static_cast<std::size_t>(c)]->SetTransform({o.x + toolOffset(c, t), o.y}, 0);
        }
        world.Step(kStep, 8, 3);
    }
    // With one fixture per body, the body count is the collider count.
    state.counters["colliders"] = static_cast<double>(world.GetBodyCount());
}

BENCHMARK(BM_StepOurs)->Arg(60)->Arg(600)->Arg(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepRawBox2D)->Arg(60)->Arg(600)->Arg(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
