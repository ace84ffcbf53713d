// Immediate-mode buttons: asked for every frame from code, drawn over everything, true once on the
// frame their click arrives.
#include "engine/ui/immediate_gui.h"

#include <gtest/gtest.h>

#include "engine/input/pointer_router.h"
#include "engine/ui/find_clickable.h"
#include "ui_test_support.h"

namespace {

struct Switch : eng::Component {
    eng::ui::ImmediateButtonStyle style;
    bool show = true;
    int clicks = 0;
    void Update() override {
        if (show && eng::ui::ImmediateButton({800, 1400, 200, 400}, "Use Logs", style)) ++clicks;
    }
};

class ImmediateGuiTest : public ui_test::UiFixture {
protected:
    ImmediateGuiTest() {
        sw = tw.create("Debugger")->AddComponent<Switch>();
        tw.step();
    }
    void gesture(eng::Vec2 from, eng::Vec2 to) { ui_test::gesture(tw, from, to); }

    ui_test::WorldStub world{tw};
    Switch* sw = nullptr;
};

TEST_F(ImmediateGuiTest, ReturnsTrueOnceOnTheFrameOfTheClick) {
    tw.press(900, 1600);
    tw.step(2);
    tw.release();
    EXPECT_EQ(sw->clicks, 0);
    tw.step();
    EXPECT_EQ(sw->clicks, 1);
    tw.step(5);
    EXPECT_EQ(sw->clicks, 1);
    EXPECT_EQ(world.downs, 0);  // a visible button keeps the press to itself

    gesture({900, 1600}, {100, 100});  // slid off before the release
    gesture({100, 100}, {900, 1600});  // began elsewhere
    EXPECT_EQ(sw->clicks, 1);

    sw->show = false;  // a button not asked for any more is gone
    tw.step();
    gesture({900, 1600}, {900, 1600});
    EXPECT_EQ(sw->clicks, 1);
}

TEST_F(ImmediateGuiTest, AHiddenSwitchCountsTapsAndLetsThemThrough) {
    sw->style = eng::ui::ImmediateButtonStyle::hidden();
    tw.step();
    for (int i = 0; i < 5; ++i) gesture({900, 1600}, {900, 1600});
    EXPECT_EQ(sw->clicks, 5);
    EXPECT_EQ(world.downs, 5);
}

TEST_F(ImmediateGuiTest, DrawsAboveTheCanvasesAndIsFoundByItsLabel) {
    image("Panel", {0, 0, 1080, 1920}, {1, 0, 0, 1});
    tw.step();
    ui_test::drawLayers(tw.world(), backend);
    auto tris = backend.triangles();
    ASSERT_GE(tris.size(), 4u);
    EXPECT_EQ(tris.front()[0].color, (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(tris[2][0].color, eng::ui::ImmediateButtonStyle{}.fill);

    std::string why;
    auto at = eng::ui::findClickable(tw.world(), "Use Logs", &why);
    ASSERT_TRUE(at) << why;
    EXPECT_EQ(*at, (eng::Vec2{900, 1600}));
}

}  // namespace
