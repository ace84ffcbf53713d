// One physics step of a busy task: 50 colliders (tools dragged by their transforms, a pile of
// dynamic props on the floor, static scenery) and 10 triggers on the character, with the trigger
// pass and contact dispatch included. Target: at most 100 microseconds a step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_colliders.h"

namespace {

class ContactCounter : public eng::Component {
public:
    int events = 0;
    void OnTriggerEnter2D(eng::Collider2D& other) override { events += other.CompareTag("Tool"); }
    void OnTriggerStay2D(eng::Collider2D&) override { ++events; }
    void OnTriggerExit2D(eng::Collider2D&) override { ++events; }
    void OnCollisionEnter2D(eng::Collider2D&) override { ++events; }
};

std::vector<ContactCounter*> counters;

eng::GameObject* place(eng::World& world, const char* name, eng::Vec2 at) {
    auto* o = world.CreateObject(name);
    o->setTag(name);
    o->transform()->setPosition({at, 0});
    counters.push_back(o->AddComponent<ContactCounter>());
    return o;
}

void BM_PhysicsStep(benchmark::State& state) {
    eng::World world;
    auto& physics = world.addSystem<eng::PhysicsSystem>();

    // 10 triggers on the character: a row of body parts.
    for (int i = 0; i < 10; ++i) {
        auto* box = place(world, "Part", {-4.5f + i, 2})->AddComponent<eng::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {0.8f, 0.8f};
    }
    // 10 tools dragged across the parts.
    std::vector<eng::Transform*> tools;
    for (int i = 0; i < 10; ++i) {
        auto* tool = place(world, "Tool", {-4.5f + i, 2});
        tool->AddComponent<eng::CircleCollider2D>()->radius = 0.3f;
        tools.push_back(tool->transform());
    }
    // A floor and two walls, with 10 dynamic props piled on the floor.
    auto* floor = place(world, "Boundry", {0, -6})->AddComponent<eng::EdgeCollider2D>();
    floor->points = {{-5, 0}, {5, 0}};
    place(world, "Boundry", {-5, -3})->AddComponent<eng::BoxCollider2D>()->size = {0.2f, 6};
    place(world, "Boundry", {5, -3})->AddComponent<eng::BoxCollider2D>()->size = {0.2f, 6};
    for (int i = 0; i < 10; ++i) {
        auto* prop = place(world, "Prop", {-4 + 0.9f * i, -5.5f + 0.3f * (i % 3)});
        prop->AddComponent<eng::Rigidbody2D>();
        prop->AddComponent<eng::BoxCollider2D>()->size = {0.7f, 0.5f};
    }
    // 27 pieces of static scenery without bodies.
    for (int i = 0; i < 27; ++i) {
        auto* o = place(world, "Scenery", {-4.5f + (i % 9), -1.5f + 0.8f * (i / 9)});
        if (i % 2)
            o->AddComponent<eng::CircleCollider2D>()->radius = 0.25f;
        else
            o->AddComponent<eng::PolygonCollider2D>()->points = {{-0.3f, -0.2f}, {0.3f, -0.2f}, {0, 0.3f}};
    }
    if (physics.colliders().size() != 60) state.SkipWithError("expected 60 colliders");

    // Let the pile settle, as it would before the player starts.
    for (int i = 0; i < 200; ++i) physics.fixedStep(world, 0.02f);

    int before = 0;
    for (auto* c : counters) before += c->events;
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (std::size_t i = 0; i < tools.size(); ++i)
            tools[i]->setPosition(
                {-4.5f + static_cast<float>(i) + 0.8f * std::sin(3 * t + static_cast<float>(i)), 2, 0});
        physics.fixedStep(world, 0.02f);
    }
    int events = -before;
    for (auto* c : counters) events += c->events;
    state.counters["contact calls/step"] = static_cast<double>(events) / static_cast<double>(state.iterations());
    counters.clear();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// Building a scene: half the colliders are static scenery, half sit on bodies of their own. Adding a
// body must not cost a look at every collider already there, so this grows linearly.
void BM_BuildBodies(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            eng::World world;
            world.addSystem<eng::PhysicsSystem>();
            state.ResumeTiming();
            for (int i = 0; i < count; ++i) {
                auto* o = world.CreateObject("Thing");
                o->transform()->setPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
                if (i % 2) o->AddComponent<eng::Rigidbody2D>();
                o->AddComponent<eng::BoxCollider2D>()->size = {0.5f, 0.5f};
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_BuildBodies)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
