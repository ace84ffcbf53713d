// Rect layout: anchors, pivot, offsets and size against the parent, and the Transform's scale and
// rotation on top.
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace {

using eng::Rect;
using eng::Vec2;

struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
};

TEST(RectTransformLayout, AnchorsPivotAndOffsetsPlaceTheRect) {
    const Rect parent{100, 200, 800, 1000};
    const LayoutCase cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {400, 650, 200, 100}},
        {"top-left corner, pivot top-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {110, 220, 50, 60}},
        {"bottom-right corner, pivot bottom-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 60}, {840, 1120, 50, 60}},
        {"stretched to fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, parent},
        {"stretched with a 20 px margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {120, 220, 760, 960}},
        {"strip along the bottom, 150 high", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}, {100, 1050, 800, 150}},
        {"moved down by anchoredPosition", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 300}, {100, 100}, {450, 500, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::ui::RectTransform rt;
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.anchoredPosition;
        rt.sizeDelta = c.sizeDelta;
        EXPECT_EQ(rt.layoutIn(parent), c.expected);
    }
}

class RectTransformTree : public ui_test::UiFixture {};

TEST_F(RectTransformTree, ChildrenLayOutInTheirParentsAndFollowItsScale) {
    auto* panel = image("Panel", {100, 100, 400, 400})->gameObject();
    auto* child = tw.create("Child", panel->transform());
    auto* rt = child->AddComponent<eng::ui::RectTransform>();
    rt->anchorMin = rt->anchorMax = {1, 1};  // bottom-right corner of the panel
    rt->sizeDelta = {40, 40};
    EXPECT_EQ(rt->screenRect(), (Rect{480, 480, 40, 40}));

    // The Transform's position is not UI layout; its scale is, around the pivot.
    panel->transform()->setLocalPosition({999, 999, 0});
    panel->transform()->setLocalScale({0.5f, 0.5f, 1});  // pivot top-left at (100, 100)
    EXPECT_EQ(rt->screenRect(), (Rect{290, 290, 20, 20}));
    EXPECT_EQ(rt->size(), (Vec2{40, 40}));

    // A grouping object without a RectTransform fills its parent.
    auto* group = tw.create("Group", panel->transform());
    panel->transform()->setLocalScale({1, 1, 1});
    EXPECT_EQ(eng::ui::nodeOf(*group).screenBounds(), (Rect{100, 100, 400, 400}));
}

TEST_F(RectTransformTree, RotationTurnsCounterClockwiseAroundThePivot) {
    auto* img = image("Needle", {500, 500, 100, 20});
    auto* rt = img->GetComponent<eng::ui::RectTransform>();
    rt->pivot = {0, 0.5f};
    rt->anchoredPosition = {500, 510};  // pivot at the left middle: (500, 510)
    img->transform()->setLocalEulerZ(90);
    eng::ui::UiNode node = rt->node();
    // The far end points up the screen after a quarter turn counter-clockwise.
    Vec2 tip = node.toScreen.apply({600, 510});
    EXPECT_NEAR(tip.x, 500, 1e-3f);
    EXPECT_NEAR(tip.y, 410, 1e-3f);
    EXPECT_TRUE(node.contains({505, 450}));
    EXPECT_FALSE(node.contains({550, 510}));
}

}  // namespace
