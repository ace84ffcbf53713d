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
    // Left half red, right half blue; big enough that the software renderer's triangle path, which
    // samples whole texels, shows the halves where they are.
    auto image = std::make_shared<eng::Image>(64, 32, pack(kRed));
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x) std::memcpy(image->pixel(x, y), "\x00\x00\xff\xff", 4);
    auto* m = quad();
    m->image = image;
    // Where the image's left (red) and right (blue) halves land as the quad turns, in screen pixels
    // from the centre (y down); quarter turns land on whole pixels, as upright pictures do.
    struct Turn {
        float degrees;
        eng::Vec2 red, blue;
    };
    const Turn turns[] = {
        {0, {-80, 0}, {80, 0}}, {90, {0, 80}, {0, -80}}, {180, {80, 0}, {-80, 0}}, {270, {0, -80}, {0, 80}}};
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.degrees);
        m->transform()->setLocalEulerZ(t.degrees);
        eng::Image f = frame();
        EXPECT_TRUE(near(at(f, kCx + t.red.x, kCy + t.red.y), kRed, 10));
        EXPECT_TRUE(near(at(f, kCx + t.blue.x, kCy + t.blue.y), kBlue, 10));
        EXPECT_TRUE(near(at(f, kCx + 120, kCy), kBlack));
    }
    // The same quarter turn in the texture coordinates of an upright quad.
    m->transform()->setLocalEulerZ(0);
    m->uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    eng::Image f = frame();
    EXPECT_TRUE(near(at(f, kCx, kCy - 80), kRed, 10));
    EXPECT_TRUE(near(at(f, kCx, kCy + 80), kBlue, 10));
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
