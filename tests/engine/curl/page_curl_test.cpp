/*
 * Checks a strip that the pointer peels off like a page: dragging a corner raises its progress,
 * passing completeAt reports the strip's index once, and letting go earlier makes it fall back
 * flat. Most tests call the pointer handlers directly, with world points converted to screen
 * points by the fixture; others go through a collider or through level data. Falling back and
 * finishing a peel take time, so tests of those run frames after the drag. Drawing is checked on
 * the triangles that reach a recording backend.
 */
#include "engine/curl/page_curl.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/registry.h"
#include "engine/input/pointer_event.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "support/test_world.h"

namespace {

using eng::PageCurl;
using eng::Vec2;

// 200 x 100 pixels make the 2 x 1 world units that the coordinates below rely on, at 100 pixels a
// unit.
std::shared_ptr<eng::Sprite> stripSprite() {
    return std::make_shared<eng::Sprite>(std::make_shared<eng::Image>(200, 100, 0xF0E0D0FFu));
}

// Copies the vertices and indices it is handed, so a test can read them after draw() returns. Each
// drawTriangles call replaces the previous one, so only the last batch can be checked.
struct CapturingBackend : eng::RenderBackend {
    std::vector<eng::Vertex> vertices;
    std::vector<int> indices;
    void beginFrame(eng::Color) override {}
    void drawTriangles(const std::shared_ptr<eng::Image>&, const eng::Vertex* v, int vertexCount, const int* idx,
                       int indexCount, eng::BlendMode) override {
        vertices.assign(v, v + vertexCount);
        indices.assign(idx, idx + indexCount);
    }
    void setClip(std::optional<eng::Rect>) override {}
    void endFrame() override {}
    bool readFrame(eng::Image&) override { return false; }
};

// A 2 x 1 world-unit strip at the origin under a camera that shows 100 reference pixels a unit.
class PageCurlTest : public ::testing::Test {
protected:
    PageCurlTest() {
        eng::GameObject* cam = tw.create("Main Camera");
        cam->setTag("MainCamera");
        camera = cam->AddComponent<eng::Camera>();
        strip = tw.create("Strip")->AddComponent<PageCurl>();
        strip->sprite = stripSprite();
        strip->index = 3;
        strip->onPeeled.add([this](int i) { peeledIndices.push_back(i); });
    }
    // The world origin lands on (540, 960), and y is flipped because screen y grows downwards:
    // (-0.95, -0.45) becomes (445, 1005).
    static Vec2 screenOf(Vec2 world) { return {540 + 100 * world.x, 960 - 100 * world.y}; }
    eng::PointerEventData at(Vec2 world) { return {screenOf(world), screenOf(pressedAt), {}}; }
    void press(Vec2 world) {
        // Must be set before at() is called, which puts the press point into every event.
        pressedAt = world;
        strip->OnPointerDown(at(world));
    }
    void drag(Vec2 world) { strip->OnPointerDrag(at(world)); }
    // The event lies at the press point, not where the drag ended, so what follows a release rests
    // on the progress the drags have made.
    void release() { strip->OnPointerUp(at(pressedAt)); }

    testing_support::TestWorld tw{false};
    eng::Camera* camera = nullptr;
    PageCurl* strip = nullptr;
    std::vector<int> peeledIndices;
    Vec2 pressedAt{};
};

TEST_F(PageCurlTest, PassingTheThresholdRaisesThePeelOnceWithTheStripsIndex) {
    press({-0.95f, -0.45f});  // near the bottom-left corner
    // The fold lies halfway between a corner's old and new place. At x = 1.0 the corner has moved
    // 1.95, so the fold is 0.975 into a width of 2 and about 0.49 is turned, still short of
    // completeAt. At x = 1.2 the move is 2.15 and the share about 0.54, which is past it.
    for (float x : {-0.5f, 0.0f, 0.5f, 1.0f}) {
        drag({x, -0.45f});
        EXPECT_LE(strip->peelProgress(), strip->completeAt);
    }
    EXPECT_TRUE(peeledIndices.empty());
    EXPECT_TRUE(strip->held());
    drag({1.2f, -0.45f});
    EXPECT_EQ(peeledIndices, std::vector<int>{3});
    EXPECT_TRUE(strip->peeled());

    drag({1.5f, -0.45f});
    release();
    // A new press on an already peeled strip, followed by a full drag, must not raise the event a
    // second time.
    press({-0.95f, 0.45f});
    drag({1.5f, 0.45f});
    // Gives the rest of the strip time to turn: progress goes on to exactly 1 without a pointer.
    tw.run(1.0f);
    EXPECT_EQ(peeledIndices, std::vector<int>{3});
    EXPECT_EQ(strip->peelProgress(), 1.0f);

    CapturingBackend backend;
    eng::DrawContext ctx{backend, *camera, camera->worldToScreen()};
    strip->draw(ctx);
    EXPECT_TRUE(backend.indices.empty()) << "a peeled strip is gone";
}

TEST_F(PageCurlTest, AStripThatIsNotInteractableIgnoresPressesAndDrags) {
    strip->interactable = false;
    press({-0.95f, -0.45f});
    drag({1.5f, -0.45f});
    EXPECT_FALSE(strip->held());
    EXPECT_EQ(strip->peelProgress(), 0.0f);
    EXPECT_TRUE(peeledIndices.empty());

    // Switched off while held, it lets go and falls back.
    strip->interactable = true;
    press({-0.95f, -0.45f});
    drag({0.0f, -0.45f});
    // A drag of 0.95 turns about 0.24 of the strip (0.475 of 2), so it is clearly lifted but far
    // from peeled.
    ASSERT_GT(strip->peelProgress(), 0.2f);
    strip->interactable = false;
    // At 2.45 units this drag would be long enough to peel the strip, so the empty list below
    // shows that the switch counts in mid-drag as well.
    drag({1.5f, -0.45f});
    EXPECT_FALSE(strip->held());
    tw.run(0.5f);
    EXPECT_EQ(strip->peelProgress(), 0.0f);
    EXPECT_TRUE(peeledIndices.empty());
}

TEST_F(PageCurlTest, AStripLetGoTooEarlyFallsBackFlatAndCanBePeeledAgain) {
    press({-0.95f, -0.45f});
    drag({0.2f, -0.45f});
    float peeled = strip->peelProgress();
    ASSERT_GT(peeled, 0.2f);
    release();
    // A single frame must leave the progress between zero and where it was: the strip falls
    // gradually and does not snap back.
    tw.step();
    EXPECT_LT(strip->peelProgress(), peeled);
    EXPECT_GT(strip->peelProgress(), 0.0f);
    // The extra 0.05 s covers a few frames of rounding in the fall.
    tw.run(strip->fallBackTime + 0.05f);
    EXPECT_EQ(strip->peelProgress(), 0.0f);
    EXPECT_TRUE(peeledIndices.empty());

    press({0.95f, 0.45f});  // another corner this time
    drag({-1.5f, 0.45f});
    EXPECT_EQ(peeledIndices, std::vector<int>{3});
}

TEST_F(PageCurlTest, DrawsTheFlatPartAndTheShadedBackOnTop) {
    press({-0.95f, -0.45f});
    drag({0.0f, -0.45f});
    CapturingBackend backend;
    eng::DrawContext ctx{backend, *camera, camera->worldToScreen()};
    strip->draw(ctx);
    ASSERT_EQ(backend.vertices.size(), 8u);  // two quads: flat, then turned
    // Two triangles of three indices for each of the two quads. Both quads come in one batch,
    // where later triangles cover earlier ones, so the order puts the turned part on top.
    ASSERT_EQ(backend.indices.size(), 12u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(backend.vertices[i].color, eng::Color::white());
    for (int i = 4; i < 8; ++i) {
        EXPECT_LT(backend.vertices[i].color.r, strip->backColor.r + 1e-4f);
        // The turned part lies over the left of the strip, mirrored to the right of the fold.
        EXPECT_GE(backend.vertices[i].position.x, screenOf({-0.53f, 0}).x);
    }
}

TEST_F(PageCurlTest, ThePointerReachesTheStripThroughItsCollider) {
    strip->gameObject()->AddComponent<eng::BoxCollider2D>()->size = {2, 1};
    Vec2 corner = screenOf({-0.95f, -0.45f});
    tw.press(corner.x, corner.y);
    // Press and move get a frame each, so the strip is already held when the pointer moves across.
    tw.step();
    EXPECT_TRUE(strip->held());
    Vec2 across = screenOf({1.3f, -0.45f});
    tw.moveTo(across.x, across.y);
    tw.step();
    EXPECT_EQ(peeledIndices, std::vector<int>{3});
}

struct PeelProbe : eng::Component {
    int hit = -1;
    void Hit(int index) { hit = index; }
    // Publishes Hit under a name, which is how an action in level data can refer to it.
    static void fields(eng::Fields<PeelProbe> f) { f.method("Hit", &PeelProbe::Hit); }
};

TEST(PageCurlDataTest, LevelDataWiresThePeelToARegisteredMethod) {
    testing_support::TestWorld tw{false};
    // The type has to be registered before the scene is loaded, since the JSON names it only by
    // this string.
    tw.registry().add<PeelProbe>("PeelProbe");
    std::filesystem::create_directories(tw.contentDir() / "art/test");
    // The image must exist on disk because the scene loads it from the content directory; the
    // sprite path there leaves out the .png ending.
    ASSERT_TRUE(stripSprite()->image->savePng((tw.contentDir() / "art/test/strip.png").string()));
    // "#pads" points to the object's id, not to its name "Pads", and "arg" is the value handed to
    // Hit.
    tw.loadSceneJson(R"({"version": 1, "objects": [
        {"name": "Main Camera", "components": [{"type": "Camera"}]},
        {"id": "pads", "name": "Pads", "components": [{"type": "PeelProbe"}]},
        {"id": "strip", "name": "Strip", "components": [
            {"type": "PageCurl", "sprite": "art/test/strip", "index": 2, "completeAt": 0.3, "interactable": true,
             "peeledActions": [{"target": "#pads", "component": "PeelProbe", "method": "Hit", "arg": 2}]}]}]})");
    auto* strip = tw.world().Find("Strip")->GetComponent<PageCurl>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->index, 2);
    EXPECT_FLOAT_EQ(strip->completeAt, 0.3f);
    strip->OnPointerDown({{445, 1005}, {445, 1005}, {}});
    // From x = 445 to 700 is 2.55 world units, so about 0.64 of the strip is turned, well over the
    // 0.3 set in the data.
    strip->OnPointerDrag({{700, 1005}, {445, 1005}, {}});
    EXPECT_EQ(tw.world().Find("Pads")->GetComponent<PeelProbe>()->hit, 2);
}

}  // namespace
