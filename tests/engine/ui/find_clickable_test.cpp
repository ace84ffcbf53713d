// Automation's button lookup: where to tap a button by name or path, and why it cannot be tapped.
#include "engine/ui/find_clickable.h"

#include <gtest/gtest.h>

#include "engine/input/pointer_router.h"
#include "engine/ui/button.h"
#include "ui_test_support.h"

namespace {

// Claims every position on the screen, so once it is added above the UI no button can be reached.
struct OverlayStub : eng::PointerLayer {
    bool pointerDown(eng::Vec2) override { return true; }
    void pointerDrag(eng::Vec2) override {}
    void pointerUp(eng::Vec2) override {}
    bool hitTest(eng::Vec2) const override { return true; }
};

class FindClickable : public ui_test::UiFixture {
protected:
    // Gives each button one reason to be refused, except PlayButton, which has none. The
    // rectangles are x, y, width and height. The step at the end runs a frame before any test
    // looks a button up.
    FindClickable() {
        panel = tw.create("Panel", canvasObject->transform());
        button("PlayButton", {100, 100, 200, 100});
        button("LockedButton", {100, 300, 200, 100})->interactable = false;
        button("HiddenButton", {100, 500, 200, 100})->gameObject()->SetActive(false);
        button("CoveredButton", {100, 700, 200, 100});
        // Spans (50, 650) to (450, 950), all of CoveredButton. As a later sibling it lies on top,
        // and it blocks although its colour is fully transparent.
        image("Cover", {50, 650, 400, 300}, eng::Color::clear(), panel);
        button("FarButton", {1200, 100, 200, 100});
        tw.step();
    }
    eng::ui::Button* button(const std::string& name, eng::Rect r) {
        auto* img = image(name, r, eng::Color::white(), panel);
        return img->gameObject()->AddComponent<eng::ui::Button>();
    }
    // Uses EXPECT because the fatal ASSERT macros work only in functions that return void.
    std::string why(const std::string& name) {
        std::string reason;
        EXPECT_FALSE(eng::ui::findClickable(tw.world(), name, &reason)) << name;
        return reason;
    }
    eng::GameObject* panel = nullptr;
};

TEST_F(FindClickable, FindsAButtonByNameOrPathAtItsCentre) {
    for (const char* name : {"PlayButton", "Panel/PlayButton", "Canvas/Panel/PlayButton"}) {
        std::string reason;
        auto at = eng::ui::findClickable(tw.world(), name, &reason);
        ASSERT_TRUE(at) << name << ": " << reason;
        // The middle of the rectangle: 100 + 200 / 2 and 100 + 100 / 2.
        EXPECT_EQ(*at, (eng::Vec2{200, 150}));
    }
}

TEST_F(FindClickable, SaysWhyAButtonCannotBeClicked) {
    EXPECT_EQ(why("Nope"), "no button named Nope");
    EXPECT_EQ(why("layButton"), "no button named layButton");  // a path tail must be whole names
    EXPECT_EQ(why("LockedButton"), "LockedButton is not interactable");
    EXPECT_EQ(why("HiddenButton"), "HiddenButton is not active");
    EXPECT_EQ(why("CoveredButton"), "CoveredButton is hidden behind Canvas/Panel/Cover");
    EXPECT_EQ(why("FarButton"), "FarButton is off screen");

    canvas->setEnabled(false);
    EXPECT_EQ(why("PlayButton"), "PlayButton is not on an enabled canvas");
    // Enabled again so that the next check on PlayButton meets the overlay and not the disabled
    // canvas.
    canvas->setEnabled(true);

    // A local that the router knows by address, while the router belongs to the fixture's world
    // and outlives this test body. It has to be removed before it goes out of scope.
    OverlayStub overlay;
    auto& router = tw.world().require<eng::PointerRouter>();
    router.addLayer(&overlay, eng::pointer_priority::Overlay);
    EXPECT_EQ(why("PlayButton"), "PlayButton is hidden behind an overlay");
    router.removeLayer(&overlay);
}

}  // namespace
