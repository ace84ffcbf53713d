// What the canvases draw and in which order: canvases by sorting order, objects in hierarchy order
// with later siblings on top, only what is active and enabled, faded by canvas groups.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "ui_test_support.h"

namespace {

using eng::Color;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 1, 0, 1},
    kGrey{0.5f, 0.5f, 0.5f, 1};

class CanvasDraw : public ui_test::UiFixture {
protected:
    /// The colours of the drawn triangles in order, runs of one colour merged.
    std::vector<Color> drawnColours() {
        ui_test::drawLayers(tw.world(), backend);
        std::vector<Color> out;
        for (auto& t : backend.triangles())
            if (out.empty() || !(out.back() == t[0].color)) out.push_back(t[0].color);
        return out;
    }
};

TEST_F(CanvasDraw, HierarchyOrderWithinACanvasAndSortingOrderBetweenCanvases) {
    // A second canvas, sorted above the fixture's.
    auto* topObject = tw.create("Popup");
    topObject->AddComponent<eng::ui::Canvas>()->sortingOrder = 5;
    image("PopupBack", {0, 0, 100, 100}, kYellow, topObject);

    auto* back = image("Back", {0, 0, 500, 500}, kRed);
    image("Child", {10, 10, 50, 50}, kGreen, back->gameObject());
    image("Front", {0, 0, 200, 200}, kBlue);
    tw.step();

    EXPECT_EQ(drawnColours(), (std::vector<Color>{kRed, kGreen, kBlue, kYellow}));

    // Moving a sibling first puts it under the others; raising the canvas order reorders canvases.
    tw.world().Find("Canvas/Front")->transform()->SetSiblingIndex(0);
    canvas->sortingOrder = 10;
    EXPECT_EQ(drawnColours(), (std::vector<Color>{kYellow, kBlue, kRed, kGreen}));

    // At equal sorting orders the canvas enabled later is on top.
    topObject->GetComponent<eng::ui::Canvas>()->sortingOrder = 10;
    EXPECT_EQ(drawnColours(), (std::vector<Color>{kBlue, kRed, kGreen, kYellow}));
}

TEST_F(CanvasDraw, SkipsInactiveDisabledAndFullyFadedGraphics) {
    auto* hidden = image("Hidden", {0, 0, 100, 100}, kRed);
    auto* off = image("Off", {0, 0, 100, 100}, kGreen);
    image("Shown", {0, 0, 100, 100}, kBlue);
    hidden->gameObject()->SetActive(false);
    off->setEnabled(false);
    EXPECT_EQ(drawnColours(), (std::vector<Color>{kBlue}));

    canvas->setEnabled(false);
    EXPECT_TRUE(drawnColours().empty());
}

TEST_F(CanvasDraw, CanvasGroupAlphaMultipliesEverythingBelowIt) {
    auto* panel = tw.create("Panel", canvasObject->transform());
    auto* group = panel->AddComponent<eng::ui::CanvasGroup>();
    group->alpha = 0.5f;
    image("Icon", {0, 0, 100, 100}, kGrey.withAlpha(0.8f), panel);
    image("Outside", {0, 0, 100, 100}, kRed);
    EXPECT_EQ(drawnColours(), (std::vector<Color>{kGrey.withAlpha(0.4f), kRed}));

    group->alpha = 0;
    EXPECT_EQ(drawnColours(), (std::vector<Color>{kRed}));
}

TEST_F(CanvasDraw, PlacesVerticesInReferencePixelsThroughTheLayout) {
    auto* img = image("Box", {100, 200, 300, 400}, kRed);
    img->transform()->setLocalScale({0.5f, 0.5f, 1});
    img->GetComponent<eng::ui::RectTransform>()->pivot = {0.5f, 0.5f};
    img->GetComponent<eng::ui::RectTransform>()->anchoredPosition = {250, 400};  // centre stays at (250, 400)
    ui_test::drawLayers(tw.world(), backend);
    auto tris = backend.triangles();
    ASSERT_EQ(tris.size(), 2u);
    EXPECT_EQ(tris[0][0].position, (eng::Vec2{175, 300}));
    EXPECT_EQ(tris[0][2].position, (eng::Vec2{325, 500}));
}

}  // namespace
