// The main menu's worst case for the UI: a canvas of 35 level buttons (sliced frame, label, lock
// badge), a header with a coin counter and a progress bar, over a full-screen backdrop; about 110
// graphics. Targets: drawing it (layout, meshes, batching) at most 150 us a frame, a hit test
// (once per frame while a press lasts) at most 50 us, and no heap allocation per drawn frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "alloc_counter.h"
#include "engine/core/world.h"
#include "engine/engine_setup.h"
#include "engine/render/backend.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

namespace {

/// Takes the triangles and drops them: what is measured is the UI's own work.
class NullBackend : public eng::RenderBackend {
public:
    // Running totals over all draws since they were last zeroed. They are public so that the
    // benchmark can clear them after its warm-up draw and divide them by the frames it timed.
    long triangles = 0, calls = 0;
    void beginFrame(eng::Color) override {}
    void drawTriangles(const std::shared_ptr<eng::Image>&, const eng::Vertex*, int, const int*, int indexCount,
                       eng::BlendMode) override {
        // Three indices make one triangle, so a quad drawn with 6 indices adds 2.
        triangles += indexCount / 3;
        ++calls;
    }
    void setClip(std::optional<eng::Rect>) override {}
    void endFrame() override {}
    bool readFrame(eng::Image&) override { return false; }
};

// Both anchors and the pivot share one point, so the rectangle goes in unchanged: x and y as the
// position, w and h as the size. It adds the RectTransform itself, so call it once per object.
eng::ui::RectTransform* place(eng::GameObject* o, eng::Rect r) {
    auto* rt = o->AddComponent<eng::ui::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.w, r.h};
    return rt;
}

// `ui` points into a system that `world` owns, so it is valid only as long as this Menu is.
struct Menu {
    eng::World world;
    eng::ui::UiSystem* ui = nullptr;

    // Builds 109 graphics: the backdrop, the header's frame, label and bar make 4, and 35 buttons
    // with a face, a label and a badge each make 105.
    Menu() {
        eng::installEngineSystems(world, {});
        ui = &world.require<eng::ui::UiSystem>();
        auto frame = std::make_shared<eng::Sprite>(std::make_shared<eng::Image>(64, 64, 0xffffffffu));
        // With 16 pixels on each side of a 64 pixel image, a 32 by 32 centre is left between the
        // borders.
        for (float& b : frame->border) b = 16;
        auto* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<eng::ui::Canvas>();
        image(canvas, {0, 0, 1080, 1920}, nullptr);
        auto* header = world.CreateObject("Header", canvas->transform());
        place(header, {0, 0, 1080, 240});
        image(header, {0, 0, 1080, 240}, frame);
        label(header, {700, 60, 300, 120}, "12345");
        auto* bar = image(header, {60, 170, 600, 40}, nullptr);
        bar->imageType = eng::ui::ImageType::Filled;
        bar->fillMethod = eng::ui::FillMethod::Horizontal;
        bar->fillAmount = 0.4f;
        for (int i = 0; i < 35; ++i) {
            auto* b = world.CreateObject("Level" + std::to_string(i), canvas->transform());
            // Five columns 200 apart and seven rows 220 apart. The last button, i = 34, is in
            // column 4 and row 6, so it starts at (860, 1620) and ends at (1040, 1800), still
            // within 1080 by 1920.
            place(b, {60.0f + static_cast<float>(i % 5) * 200, 300.0f + static_cast<float>(i / 5) * 220, 180, 180});
            auto* face = b->AddComponent<eng::ui::UIImage>();
            face->sprite = frame;
            face->imageType = eng::ui::ImageType::Sliced;
            b->AddComponent<eng::ui::Button>();
            label(b, {0, 0, 180, 180}, std::to_string(i + 1));
            image(b, {120, 120, 50, 50}, nullptr);
        }
        // Runs a few frames here so that the first steps of the new components stay out of the
        // timed loops.
        for (int i = 0; i < 3; ++i) world.step(1.0f / 60.0f);
    }
    eng::ui::UIImage* image(eng::GameObject* parent, eng::Rect r, std::shared_ptr<eng::Sprite> sprite) {
        auto* o = world.CreateObject("Image", parent->transform());
        place(o, r);
        auto* img = o->AddComponent<eng::ui::UIImage>();
        img->sprite = std::move(sprite);
        return img;
    }
    void label(eng::GameObject* parent, eng::Rect r, const std::string& text) {
        auto* o = world.CreateObject("Label", parent->transform());
        place(o, r);
        auto* t = o->AddComponent<eng::ui::Text>();
        t->text = text;
        t->fontSize = 72;
        t->alignment = eng::ui::TextAnchor::MiddleCenter;
        t->outlineWidth = 3;
    }
};

void BM_DrawLevelMenu(benchmark::State& state) {
    Menu menu;
    NullBackend backend;
    auto& layer = menu.ui->canvases(false);
    layer.drawScreen(backend);  // warm up: glyphs rasterised, buffers grown
    // Drops what the warm-up draw added; otherwise the per-frame averages below would include a
    // frame that `frames` doesn't count.
    backend.triangles = backend.calls = 0;
    // Created after the warm-up so that first-draw allocations stay out of allocs_per_frame.
    bench::AllocCounter allocs;
    long frames = 0;
    for (auto _ : state) {
        layer.drawScreen(backend);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs.count()) / static_cast<double>(frames);
    state.counters["triangles"] = static_cast<double>(backend.triangles) / static_cast<double>(frames);
    state.counters["draw_calls"] = static_cast<double>(backend.calls) / static_cast<double>(frames);
}
BENCHMARK(BM_DrawLevelMenu)->Unit(benchmark::kMicrosecond);

void BM_HitTestLevelMenu(benchmark::State& state) {
    Menu menu;
    auto& layer = menu.ui->canvases(false);
    // The point lies inside the last button, which covers (860, 1620) to (1040, 1800), so move it
    // along with the grid in Menu. DoNotOptimize keeps the compiler from dropping the otherwise
    // unused result.
    for (auto _ : state) benchmark::DoNotOptimize(layer.raycast({870, 1650}));
}
BENCHMARK(BM_HitTestLevelMenu)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
