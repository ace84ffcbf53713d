#include "engine/render/line_renderer.h"

#include "render_fixture.h"

namespace render_test {
namespace {

class LineRendererTest : public RenderFixture {
protected:
    eng::LineRenderer* line(std::vector<eng::Vec3> points, float width, bool loop = false) {
        auto* r = tw.create("Line")->AddComponent<eng::LineRenderer>();
        r->points = std::move(points);
        r->width = width;
        r->loop = loop;
        r->color = {0, 1, 0, 1};
        return r;
    }
};

TEST_F(LineRendererTest, AStraightLineCoversItsWidth) {
    line({{-4, 0, 0}, {4, 0, 0}}, 0.4f);  // 40 px wide, 400 px either side of the centre
    eng::Image f = frame();
    EXPECT_TRUE(near(at(f, kCx, kCy), kGreen));
    EXPECT_TRUE(near(at(f, kCx + 380, kCy + 15), kGreen));
    EXPECT_TRUE(near(at(f, kCx, kCy - 25), kBlack));
    EXPECT_TRUE(near(at(f, kCx + 420, kCy), kBlack));  // flat end
}

TEST_F(LineRendererTest, ARightAngleGetsARoundedOuterCorner) {
    // Right along y = 0 to the centre, then down: the outer corner is up and to the right.
    line({{-2, 0, 0}, {0, 0, 0}, {0, -2, 0}}, 0.4f);
    eng::Image f = frame();
    EXPECT_TRUE(near(at(f, kCx + 12, kCy - 12), kGreen));   // 17 px out: inside the rounding
    EXPECT_TRUE(near(at(f, kCx + 18, kCy - 18), kBlack));   // 25 px out: a square corner would cover it
    EXPECT_TRUE(near(at(f, kCx + 10, kCy + 150), kGreen));  // along the second leg
}

TEST_F(LineRendererTest, ALoopClosesAndLocalPointsFollowTheObject) {
    auto* r = line({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, 0.2f, true);
    r->useWorldSpace = false;
    r->transform()->setPosition({2, 0, 0});
    eng::Image f = frame();
    EXPECT_TRUE(near(at(f, kCx + 100, kCy), kGreen));  // closing side x = -1, moved to x = 1
    EXPECT_TRUE(near(at(f, kCx + 300, kCy), kGreen));
    EXPECT_TRUE(near(at(f, kCx + 200, kCy), kBlack));  // the inside stays empty
    EXPECT_EQ(r->worldBounds(), (eng::Rect{0.9f, -1.1f, 2.2f, 2.2f}));
}

TEST(LineMesh, EveryTriangleIndexesItsOwnVerticesAndDegenerateInputGivesNothing) {
    std::vector<eng::Vertex> v;
    std::vector<int> idx;
    const std::vector<std::vector<eng::Vec2>> shapes = {
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        {{0, 0}, {1, 0}, {0, 0.01f}},      // a hairpin
        {{0, 0}, {1, 0}, {1, 0}, {2, 0}},  // a repeated point
    };
    for (bool loop : {false, true})
        for (const auto& shape : shapes) {
            eng::buildLineMesh(shape, 0.1f, loop, eng::Color::white(), v, idx);
            ASSERT_FALSE(idx.empty());
            EXPECT_EQ(idx.size() % 3, 0u);
            for (int i : idx) EXPECT_LT(static_cast<std::size_t>(i), v.size());
            for (auto& vertex : v) EXPECT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
        }
    for (const auto& shape : std::vector<std::vector<eng::Vec2>>{{}, {{1, 1}}, {{1, 1}, {1, 1}}}) {
        eng::buildLineMesh(shape, 0.1f, false, eng::Color::white(), v, idx);
        EXPECT_TRUE(idx.empty());
    }
}

}  // namespace
}  // namespace render_test
