// One offscreen frame at 540x960 on the software path: a full-screen background and 39 sprites with
// soft alpha edges, a few turned. Target: at most 8 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/world.h"
#include "engine/engine_setup.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

namespace {

/// A disc with a soft edge: the usual shape of a character part or a tool.
std::shared_ptr<eng::Image> disc(int size, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto image = std::make_shared<eng::Image>(size, size);
    float c = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c) / c;
            std::uint8_t* p = image->pixel(x, y);
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = static_cast<std::uint8_t>(255.0f * std::clamp((1.0f - d) * 8.0f, 0.0f, 1.0f));
        }
    return image;
}

std::shared_ptr<eng::Image> gradient(int w, int h) {
    auto image = std::make_shared<eng::Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image->pixel(x, y);
            p[0] = static_cast<std::uint8_t>(200 + y * 55 / h);
            p[1] = static_cast<std::uint8_t>(180 + x * 40 / w);
            p[2] = 210;
            p[3] = 255;
        }
    return image;
}

eng::SpriteRenderer* place(eng::World& world, std::shared_ptr<eng::Image> image, eng::Vec3 at, float degrees,
                           float scale, int order) {
    auto* o = world.CreateObject("Sprite");
    o->transform()->setPosition(at);
    o->transform()->setLocalEulerZ(degrees);
    o->transform()->setLocalScale({scale, scale, 1});
    auto* r = o->AddComponent<eng::SpriteRenderer>();
    r->sprite = std::make_shared<eng::Sprite>(std::move(image));
    r->sortingOrder = order;
    return r;
}

void BM_OffscreenFrame40Sprites(benchmark::State& state) {
    eng::World world;
    eng::EngineOptions options;
    options.headless = true;
    eng::installEngineSystems(world, options);
    auto& renderer = world.require<eng::RenderSystem>();
    renderer.setBackend(std::make_unique<eng::OffscreenBackend>(540, 960));
    world.CreateObject("Main Camera")->AddComponent<eng::Camera>();

    // 270x480 stretched to the whole 10.8 x 19.2 view.
    place(world, gradient(270, 480), {}, 0, 4, -10);
    std::shared_ptr<eng::Image> parts[] = {disc(256, 250, 200, 180), disc(160, 120, 200, 240), disc(96, 240, 90, 120),
                                           disc(200, 90, 210, 140)};
    for (int i = 0; i < 39; ++i) {
        float x = -4.0f + static_cast<float>(i % 6) * 1.6f, y = -8.0f + static_cast<float>(i / 6) * 2.6f;
        float degrees = i % 5 == 0 ? 15.0f * static_cast<float>(i) : 0.0f;
        place(world, parts[i % 4], {x, y, 0}, degrees, 1.0f + 0.1f * static_cast<float>(i % 3), i);
    }
    world.step(1.0f / 60.0f);
    renderer.render(world);  // textures uploaded once, outside the timing
    for (auto _ : state) {
        if (state.range(0)) renderer.invalidate();
        renderer.render(world);
    }
}
// 1: drawn in full every frame; 0: nothing changed, so the frame is recorded and not drawn again.
BENCHMARK(BM_OffscreenFrame40Sprites)->ArgName("redrawn")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
