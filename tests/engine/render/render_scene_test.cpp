// A small scene file drawn end to end: the render types load from data and draw where they say.
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "render_fixture.h"

namespace render_test {
namespace {

constexpr const char* kScene = R"({
  "version": 1,
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "orthographicSize": 9.6, "backgroundColor": "#202020" } ] },
    { "name": "Dot", "position": [-3, 5],
      "components": [ { "type": "SpriteRenderer", "sprite": "art/test/dot", "sortingOrder": 2 } ] },
    { "name": "Under", "position": [-3, 5],
      "components": [ { "type": "SpriteRenderer", "sprite": "art/test/dot", "color": "#00ff00", "sortingOrder": 1 } ] },
    { "name": "Rope",
      "components": [ { "type": "LineRenderer", "points": [[-4, -4, 0], [4, -4, 0]], "width": 0.3,
                        "color": "#0000ff" } ] },
    { "name": "Patch", "position": [3, 3], "scale": 2,
      "components": [ { "type": "MeshRenderer", "vertices": [[-0.5, 0.5], [0.5, 0.5], [0, -0.5]],
                        "colors": [[1, 1, 0, 1], [1, 1, 0, 1], [1, 1, 0, 1]], "indices": [0, 1, 2],
                        "sortingLayer": 1 } ] }
  ]
})";

TEST_F(RenderFixture, ASceneOfEveryRenderTypeDraws) {
    std::filesystem::create_directories(tw.contentDir() / "art/test");
    ASSERT_TRUE(eng::Image(64, 64, pack(kRed)).savePng((tw.contentDir() / "art/test/dot.png").string()));
    eng::Destroy(camera->gameObject());  // the scene brings its own
    tw.loadSceneJson(kScene);
    tw.step();
    eng::Image f = frame();
    EXPECT_TRUE(near(at(f, kCx - 300, kCy - 500), kRed));                    // the dot, sorted over its tinted twin
    EXPECT_TRUE(near(at(f, kCx - 300 + 40, kCy - 500), {32, 32, 32, 255}));  // 64 px wide: nothing beyond
    EXPECT_TRUE(near(at(f, kCx, kCy + 400), kBlue));                         // the rope
    EXPECT_TRUE(near(at(f, kCx + 300, kCy - 320), {255, 255, 0, 255}));      // the patch, scaled to 2 units
    EXPECT_TRUE(near(at(f, kCx, kCy), {32, 32, 32, 255}));
}

}  // namespace
}  // namespace render_test
