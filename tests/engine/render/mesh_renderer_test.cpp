#include "engine/render/mesh_renderer.h"

#include "engine/core/log.h"
#include "render_fixture.h"

namespace render_test {
namespace {

class MeshRendererTest : public RenderFixture {
protected:
    /// A 2x2 world-unit quad round the object's origin.
    eng::MeshRenderer* quad() {
        auto* m = tw.create("Mesh")->AddComponent<eng::MeshRenderer>();
        m->vertices = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
        m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        m->indices = {0, 1, 2, 0, 2, 3};
        return m;
    }
};

TEST_F(MeshRendererTest, TexturedTrianglesFollowUvsAndTheTransform) {
    auto image = std::make_shared<eng::Image>(2, 1);
    std::memcpy(image->pixel(0, 0), "\xff\x00\x00\xff", 4);
    std::memcpy(image->pixel(1, 0), "\x00\x00\xff\xff", 4);
    auto* m = quad();
    m->image = image;
    m->transform()->setLocalEulerZ(180);  // upside down: the image's right half is now on the left
    eng::Image f = frame();
    EXPECT_TRUE(near(at(f, kCx - 80, kCy), kBlue, 10));
    EXPECT_TRUE(near(at(f, kCx + 80, kCy), kRed, 10));
    EXPECT_TRUE(near(at(f, kCx + 120, kCy), kBlack));
}

TEST_F(MeshRendererTest, VertexColoursAreTintedAndAdditiveAdds) {
    camera->backgroundColor = {1, 0, 0, 1};
    auto* m = quad();
    m->uvs.clear();
    m->colors.assign(4, {0, 1, 1, 1});
    m->color = {1, 1, 0, 1};  // tint: keeps only the green
    m->blend = eng::BlendMode::Additive;
    EXPECT_TRUE(near(at(frame(), kCx, kCy), {255, 255, 0, 255}));
}

TEST_F(MeshRendererTest, ABrokenMeshIsReportedOnceAndNotDrawn) {
    struct Break {
        const char* why;
        void (*apply)(eng::MeshRenderer&);
    };
    const Break breaks[] = {
        {"index points past", [](eng::MeshRenderer& m) { m.indices[4] = 9; }},
        {"multiple of three", [](eng::MeshRenderer& m) { m.indices.pop_back(); }},
        {"uvs and vertices", [](eng::MeshRenderer& m) { m.uvs.pop_back(); }},
        {"colors and vertices", [](eng::MeshRenderer& m) { m.colors = {eng::Color::white()}; }},
    };
    for (const auto& b : breaks) {
        SCOPED_TRACE(b.why);
        auto* m = quad();
        b.apply(*m);
        eng::LogCapture log;
        frame();
        eng::Image f = frame();
        EXPECT_TRUE(near(at(f, kCx, kCy), kBlack));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(eng::LogLevel::Error, b.why));
        eng::Destroy(m->gameObject());
        tw.step();
    }
}

}  // namespace
}  // namespace render_test
