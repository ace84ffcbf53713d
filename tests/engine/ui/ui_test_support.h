#pragma once
// Shared by the UI tests: a backend that records triangles instead of drawing them, the area they
// cover, and a world with a canvas to build UI under.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/input/pointer_router.h"
#include "engine/render/backend.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_mesh.h"
#include "support/test_world.h"

namespace ui_test {

struct DrawCall {
    std::shared_ptr<eng::Image> image;
    std::vector<eng::Vertex> vertices;
    std::vector<int> indices;
};

class RecordingBackend : public eng::RenderBackend {
public:
    std::vector<DrawCall> calls;
    void beginFrame(eng::Color) override { calls.clear(); }
    void drawTriangles(const std::shared_ptr<eng::Image>& image, const eng::Vertex* v, int vertexCount,
                       const int* indices, int indexCount, eng::BlendMode) override {
        calls.push_back({image, {v, v + vertexCount}, {indices, indices + indexCount}});
    }
    void setClip(std::optional<eng::Rect>) override {}
    void endFrame() override {}
    bool readFrame(eng::Image&) override { return false; }

    /// Every triangle drawn, in order, as its three vertices.
    std::vector<std::array<eng::Vertex, 3>> triangles() const {
        std::vector<std::array<eng::Vertex, 3>> out;
        for (auto& c : calls)
            for (std::size_t i = 0; i + 2 < c.indices.size(); i += 3)
                out.push_back({c.vertices[static_cast<std::size_t>(c.indices[i])],
                               c.vertices[static_cast<std::size_t>(c.indices[i + 1])],
                               c.vertices[static_cast<std::size_t>(c.indices[i + 2])]});
        return out;
    }
};

inline float triangleArea(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

inline float meshArea(const eng::ui::UiMesh& m) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
        area += triangleArea(m.vertices[static_cast<std::size_t>(m.indices[i])].position,
                             m.vertices[static_cast<std::size_t>(m.indices[i + 1])].position,
                             m.vertices[static_cast<std::size_t>(m.indices[i + 2])].position);
    return area;
}

/// Whether a point lies in any triangle of the mesh (edges count; tests probe well inside or outside).
inline bool meshCovers(const eng::ui::UiMesh& m, eng::Vec2 p) {
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        eng::Vec2 a = m.vertices[static_cast<std::size_t>(m.indices[i])].position;
        eng::Vec2 b = m.vertices[static_cast<std::size_t>(m.indices[i + 1])].position;
        eng::Vec2 c = m.vertices[static_cast<std::size_t>(m.indices[i + 2])].position;
        float whole = triangleArea(a, b, c);
        if (whole <= 0) continue;
        if (std::fabs(triangleArea(p, b, c) + triangleArea(a, p, c) + triangleArea(a, b, p) - whole) < whole * 1e-4f)
            return true;
    }
    return false;
}

/// Draws every screen layer of the world's render list into `backend`, lowest first.
inline void drawLayers(eng::World& world, eng::RenderBackend& backend) {
    backend.beginFrame(eng::Color::black());
    for (auto& [order, layer] : world.require<eng::RenderList>().screenLayers()) layer->drawScreen(backend);
    backend.endFrame();
}

/// Stands in for the world's colliders just under the UI while it lives: takes every press that
/// reaches it.
struct WorldStub : eng::PointerLayer {
    explicit WorldStub(testing_support::TestWorld& tw) : router(tw.world().require<eng::PointerRouter>()) {
        router.addLayer(this, eng::pointer_priority::World + 1);
    }
    ~WorldStub() override { router.removeLayer(this); }
    bool pointerDown(eng::Vec2) override { return ++downs > 0; }
    void pointerDrag(eng::Vec2) override {}
    void pointerUp(eng::Vec2) override {}
    bool hitTest(eng::Vec2) const override { return true; }

    eng::PointerRouter& router;
    int downs = 0;
};

/// Press at one point, move to another over a frame, release there.
inline void gesture(testing_support::TestWorld& tw, eng::Vec2 from, eng::Vec2 to) {
    tw.press(from.x, from.y);
    tw.step();
    tw.moveTo(to.x, to.y);
    tw.step();
    tw.release();
    tw.step();
}

/// A headless world with one canvas; helpers place elements by absolute screen rectangles.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        canvasObject = tw.create("Canvas");
        canvas = canvasObject->AddComponent<eng::ui::Canvas>();
        tw.step();
    }

    /// An element at a fixed rectangle of its parent (top-left anchored).
    static eng::ui::RectTransform* place(eng::GameObject* o, eng::Rect r) {
        auto* rt = o->AddComponent<eng::ui::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.w, r.h};
        return rt;
    }

    eng::ui::UIImage* image(const std::string& name, eng::Rect r, eng::Color color = eng::Color::white(),
                            eng::GameObject* parent = nullptr) {
        auto* o = tw.create(name, (parent ? parent : canvasObject)->transform());
        place(o, r);
        auto* img = o->AddComponent<eng::ui::UIImage>();
        img->color = color;
        return img;
    }

    testing_support::TestWorld tw{false};
    eng::GameObject* canvasObject = nullptr;
    eng::ui::Canvas* canvas = nullptr;
    RecordingBackend backend;
};

}  // namespace ui_test
