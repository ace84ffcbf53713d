// Pointer presses on world colliders: which collider takes a press, and what it hears until release.
#include "engine/input/collider_pointer_layer.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"
#include "engine/input/pointer_event.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_world.h"

namespace {

using Strings = std::vector<std::string>;

// Records the pointer calls it receives. Both lists grow together in note(), so data[i] is the
// event behind events[i] and tests may use one index for both.
class PointerRecorder : public eng::Component {
public:
    Strings events;
    std::vector<eng::PointerEventData> data;
    void OnPointerDown(const eng::PointerEventData& e) override { note("down", e); }
    void OnPointerDrag(const eng::PointerEventData& e) override { note("drag", e); }
    void OnPointerUp(const eng::PointerEventData& e) override { note("up", e); }

private:
    void note(const char* what, const eng::PointerEventData& e) {
        events.push_back(what);
        data.push_back(e);
    }
};

/// Stands in for the UI canvas: takes every press while `taking` is set.
class FakeUiLayer : public eng::PointerLayer {
public:
    bool taking = true;
    int downs = 0;
    // Counts only the presses it takes: while taking is false, the right side of && is not
    // evaluated. The count is raised before it is tested, so a taken press returns true from the
    // first one on.
    bool pointerDown(eng::Vec2) override { return taking && ++downs; }
    void pointerDrag(eng::Vec2) override {}
    void pointerUp(eng::Vec2) override {}
    bool hitTest(eng::Vec2) const override { return taking; }
};

// With the default camera at the origin, 100 reference pixels make one world unit.
eng::Vec2 screenOf(eng::Vec2 world) { return {540 + 100 * world.x, 960 - 100 * world.y}; }

// A plain struct, so that it can serve as a fixture's base and also be built afresh for each case
// inside one test.
struct PointerStage {
    testing_support::TestWorld tw{false};
    eng::Camera* camera = nullptr;

    // The camera keeps its default size and place here, because screenOf() is right only for
    // those. A test that changes the camera has to give its screen points directly.
    PointerStage() {
        auto* cam = tw.create("Main Camera");
        cam->setTag("MainCamera");
        camera = cam->AddComponent<eng::Camera>();
    }

    /// A drawn 1x1 tool with a box collider.
    PointerRecorder* tool(const std::string& name, eng::Vec2 at, int layer = 0, int order = 0,
                          eng::Transform* parent = nullptr) {
        auto* o = tw.create(name, parent);
        o->transform()->setPosition({at, 0});
        auto* r = o->AddComponent<eng::SpriteRenderer>();
        r->sortingLayer = layer;
        r->sortingOrder = order;
        o->AddComponent<eng::BoxCollider2D>();
        // The recorder belongs to the world, so the pointer is good only while the tool's object
        // lives.
        return o->AddComponent<PointerRecorder>();
    }
    // Takes a point in world units: {0.15, 0} becomes screen {555, 960}. Press and release fall in
    // neighbouring steps, with no step of holding between them, so the collider hears "down" and
    // "up" without a "drag".
    void tap(eng::Vec2 world) {
        eng::Vec2 p = screenOf(world);
        tw.press(p.x, p.y);
        tw.step();
        tw.release();
        tw.step();
    }
};

class ColliderPointer : public ::testing::Test, public PointerStage {};

TEST(ColliderPointerTopmost, PressGoesToTheColliderDrawnOnTop) {
    struct Case {
        const char* name;
        // Builds two overlapping tools and returns the one that must take the press.
        std::function<PointerRecorder*(PointerStage&)> build;
    };
    const Case cases[] = {
        {"higher sorting order",
         [](PointerStage& t) {
             // The expected tool is made first, so the later one would win if sorting order were
             // ignored.
             auto* top = t.tool("A", {0, 0}, 0, 5);
             t.tool("B", {0.3f, 0}, 0, 2);
             return top;
         }},
        {"sorting layer before order",
         [](PointerStage& t) {
             // Order 9 in layer 0 loses to order 0 in layer 1, because the order is compared only
             // within the same layer.
             t.tool("A", {0, 0}, 0, 9);
             return t.tool("B", {0.3f, 0}, 1, 0);
         }},
        {"tie: the later one",
         [](PointerStage& t) {
             t.tool("A", {0, 0}, 0, 3);
             return t.tool("B", {0.3f, 0}, 0, 3);
         }},
        {"tie: the one enabled again",
         [](PointerStage& t) {
             auto* first = t.tool("A", {0, 0}, 0, 3);
             t.tool("B", {0.3f, 0}, 0, 3);
             // Switching A off and on makes it the latest to be enabled, so it now wins the tie
             // that B would have won.
             first->gameObject()->SetActive(false);
             first->gameObject()->SetActive(true);
             return first;
         }},
        {"renderer on a parent",
         [](PointerStage& t) {
             t.tool("A", {0, 0}, 0, 5);
             // Holder stands far from the tap and only its child Tip lies under it. Tip has no
             // renderer and is ranked by Holder's order 7, which beats A's 5.
             auto* holder = t.tool("Holder", {5, 5}, 0, 7);
             auto* tip = t.tw.create("Tip", holder->transform());
             tip->transform()->setPosition({0.3f, 0, 0});
             tip->AddComponent<eng::CircleCollider2D>();
             return tip->AddComponent<PointerRecorder>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointerStage t;
        PointerRecorder* expected = c.build(t);
        // The tools are one unit wide, at x 0 and 0.3, so they cover -0.5 to 0.5 and -0.2 to 0.8.
        // At 0.15 the tap is inside both, and only the drawing order can decide.
        t.tap({0.15f, 0});
        EXPECT_EQ(expected->events, (Strings{"down", "up"}));
        int others = 0;
        // Adds up what the other recorders heard, to show that the press is not passed on to the
        // collider underneath.
        t.tw.world().forEachObject([&](eng::GameObject& o) {
            if (auto* r = o.GetComponent<PointerRecorder>(); r && r != expected)
                others += static_cast<int>(r->events.size());
        });
        EXPECT_EQ(others, 0);
    }
}

TEST_F(ColliderPointer, DragEveryFrameOfThePressAndReleaseAfterLeavingTheCollider) {
    PointerRecorder* sponge = tool("Sponge", {1, 1});
    eng::Vec2 start = screenOf({1, 1});
    tw.press(start.x, start.y);
    tw.step();
    tw.step(3);  // held still
    // Screen {100, 100} is world {-4.4, 8.6}, far from the sponge, which still gets the drag and
    // the release because it took the press.
    tw.moveTo(100, 100);
    tw.step();
    tw.release();
    tw.step(2);
    EXPECT_EQ(sponge->events, (Strings{"down", "drag", "drag", "drag", "drag", "up"}));
    // Index 0 is the press, 1 to 3 are the steps held still, 4 is the move and 5 the release. The
    // press was at {640, 860}, so the delta here is {-540, -760}, measured from the previous
    // frame.
    const eng::PointerEventData& moved = sponge->data[4];
    EXPECT_EQ(moved.screenPosition, (eng::Vec2{100, 100}));
    EXPECT_EQ(moved.pressScreenPosition, start);
    EXPECT_EQ(moved.delta, (eng::Vec2{100, 100}) - start);
    EXPECT_EQ(sponge->data[2].delta, (eng::Vec2{0, 0}));
    EXPECT_EQ(sponge->data[5].screenPosition, (eng::Vec2{100, 100}));
}

TEST_F(ColliderPointer, AFlickWithinOneFrameIsPressedWhereTheFingerWentDown) {
    PointerRecorder* sponge = tool("Sponge", {1, 1});
    eng::Vec2 start = screenOf({1, 1});
    tw.press(start.x, start.y);
    tw.moveTo(100, 100);  // far off the sponge before the frame runs
    // This step delivers the press at the point where it began, although the pointer has already
    // left. The next step brings the move as a drag, with the whole distance in its delta.
    tw.step();
    tw.step();
    tw.release();
    tw.step();
    ASSERT_EQ(sponge->events, (Strings{"down", "drag", "up"}));
    EXPECT_EQ(sponge->data[0].screenPosition, start);
    EXPECT_EQ(sponge->data[1].screenPosition, (eng::Vec2{100, 100}));
    EXPECT_EQ(sponge->data[1].delta, (eng::Vec2{100, 100}) - start);
}

TEST_F(ColliderPointer, UiAboveTheWorldTakesThePressFirst) {
    FakeUiLayer ui;
    auto& router = tw.world().require<eng::PointerRouter>();
    router.addLayer(&ui, eng::pointer_priority::Ui);
    PointerRecorder* razor = tool("Razor", {0, 0});
    tap({0, 0});
    EXPECT_EQ(ui.downs, 1);
    EXPECT_TRUE(razor->events.empty());
    ui.taking = false;
    tap({0, 0});
    EXPECT_EQ(razor->events, (Strings{"down", "up"}));
    // The router holds a pointer to a local variable and outlives it, so the layer must be taken
    // out before the test returns.
    router.removeLayer(&ui);
}

TEST_F(ColliderPointer, SwitchedOffCollidersTakeNoPress) {
    PointerRecorder* top = tool("Top", {0, 0}, 0, 5);
    PointerRecorder* below = tool("Below", {0, 0}, 0, 1);
    // Only the collider goes off. Top is still drawn above Below, but a disabled collider no
    // longer counts and the press falls through.
    top->GetComponent<eng::Collider2D>()->setEnabled(false);
    tap({0, 0});
    EXPECT_TRUE(top->events.empty());
    EXPECT_EQ(below->events, (Strings{"down", "up"}));

    below->gameObject()->SetActive(false);
    auto& router = tw.world().require<eng::PointerRouter>();
    // With neither collider left to hit, the point belongs to no layer at all.
    EXPECT_EQ(router.layerAt(screenOf({0, 0})), nullptr);
    tap({0, 0});
    EXPECT_TRUE(top->events.empty());
    // The two entries are those of the first tap; the second added none.
    EXPECT_EQ(below->events.size(), 2u);
}

TEST_F(ColliderPointer, ScreenPointsMapThroughCamerasOfAnySizeAndPlace) {
    struct Case {
        float size;
        eng::Vec2 position;
        eng::Vec2 screen, world;
    };
    // The size is half the view's height, so 9.6 gives 100 pixels per unit over 1920 pixels and
    // 4.8 gives 200. For the last case x is 3 + (270 - 540) / 200 = 1.65 and y is -2 + (960 - 480)
    // / 200 = 0.4, as screen y runs downwards.
    const Case cases[] = {
        {9.6f, {0, 0}, {540, 960}, {0, 0}},          {9.6f, {0, 0}, {0, 0}, {-5.4f, 9.6f}},
        {9.6f, {0, 0}, {1080, 1920}, {5.4f, -9.6f}}, {4.8f, {3, -2}, {540, 960}, {3, -2}},
        {4.8f, {3, -2}, {0, 0}, {0.3f, 2.8f}},       {4.8f, {3, -2}, {270, 480}, {1.65f, 0.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " at " << c.position.x << "," << c.position.y
                                        << ", screen " << c.screen.x << "," << c.screen.y);
        camera->orthographicSize = c.size;
        camera->transform()->setPosition({c.position, -10});
        eng::Vec3 w = camera->ScreenToWorldPoint({c.screen, 0});
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        // The camera stands at z -10, and that depth must not leak into the result.
        EXPECT_EQ(w.z, 0);
        eng::Vec2 back = camera->WorldToScreenPoint({c.world, 0});
        // Pixel values run up to 1920, where float rounding is coarser, so the tolerance is wider
        // than for world units.
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);

        // A small collider at that world point takes a press at that screen point.
        auto* o = tw.create("Target");
        o->transform()->setPosition({c.world, 0});
        // This radius is 5 pixels at size 9.6 and 10 at size 4.8, so a mapping that is off by more
        // than that misses the target.
        o->AddComponent<eng::CircleCollider2D>()->radius = 0.05f;
        auto* target = o->AddComponent<PointerRecorder>();
        tw.press(c.screen.x, c.screen.y);
        tw.step();
        tw.release();
        tw.step();
        EXPECT_EQ(target->events, (Strings{"down", "up"}));
        // Removed and stepped out before the next case, so that no old target is left to take its
        // press.
        eng::Destroy(o);
        tw.step();
    }
}

}  // namespace
