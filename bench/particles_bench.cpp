// A confetti-sized effect held at 1,000 live particles: one frame of simulation and of building its
// draw batch. Target: at most 100 us a frame and no heap allocation per frame.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/particles.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace {

// Takes the place of a real renderer: the batch is handed over and dropped, so the timed draw pays
// for building the vertices and not for filling pixels.
struct NullBackend : eng::RenderBackend {
    void beginFrame(eng::Color) override {}
    void drawTriangles(const std::shared_ptr<eng::Image>&, const eng::Vertex* v, int, const int*, int,
                       eng::BlendMode) override {
        benchmark::DoNotOptimize(v);
    }
    void setClip(std::optional<eng::Rect>) override {}
    void endFrame() override {}
    bool readFrame(eng::Image&) override { return false; }
};

void BM_Particles1000(benchmark::State& state) {
    eng::World world;
    world.addSystem<eng::AnimationSystem>(nullptr);
    auto* ps = world.CreateObject("Confetti")->AddComponent<eng::ParticleSystem>();
    ps->maxParticles = 1000;
    // 1,000 births a second times a lifetime of 1 s holds 1,000 alive, which is also the cap;
    // changing one of the three values alone moves the count away from 1,000.
    ps->rateOverTime = 1000;
    ps->startLifetime = {1, 1};
    ps->spread = 180;
    ps->gravity = {0, -9.8f};
    ps->angularSpeed = {90, 360};
    ps->palette = {{1, 0.3f, 0.4f, 1}, {0.3f, 0.8f, 1, 1}, {1, 0.9f, 0.2f, 1}};
    ps->Play();
    // 120 steps are 2 s, twice the lifetime, so timing starts with births and deaths in balance
    // and not while the effect fills up.
    for (int i = 0; i < 120; ++i) world.step(1.0f / 60.0f);
    auto* camera = world.CreateObject("Camera")->AddComponent<eng::Camera>();
    NullBackend backend;
    eng::DrawContext ctx{backend, *camera, camera->worldToScreen()};
    const eng::AnimContext anim{};
    bench::AllocCounter allocs;
    std::size_t frames = 0;
    for (auto _ : state) {
        // Called directly and not through world.step, which keeps the other work of a world step
        // out of the figure.
        ps->animate(1.0f / 60.0f, anim);
        ps->draw(ctx);
        ++frames;
    }
    // An average over the run: a single allocation in 1,000 frames shows as 0.001, so only an
    // exact 0 means none.
    state.counters["allocs_per_frame"] = static_cast<double>(allocs.count()) / static_cast<double>(frames);
    state.counters["particles"] = ps->particleCount();
}
BENCHMARK(BM_Particles1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
