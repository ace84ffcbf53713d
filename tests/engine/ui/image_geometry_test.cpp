// Shapes of UI images: fills at their ends and middle for every method and origin, nine-slice
// frames and aspect fitting.
#include "engine/ui/image_geometry.h"

#include <gtest/gtest.h>

#include "engine/ui/font_library.h"
#include "engine/ui/ui_image.h"
#include "ui_test_support.h"

namespace {

using eng::Rect;
using eng::Vec2;
using eng::ui::FillMethod;
using eng::ui::FillOrigin;
using ui_test::meshArea;
using ui_test::meshCovers;

// Wider than tall, so fills that worked only for squares show up.
constexpr Rect kRect{100, 200, 400, 200};
constexpr float kWhole = kRect.w * kRect.h;
// Sample points near the middle of each edge and in three corners, set 50 pixels in from the sides
// and 20 from the top and bottom. The centre is (300, 300) and y grows downwards, so kTop has the
// smaller y.
constexpr Vec2 kLeft{150, 300}, kRight{450, 300}, kTop{300, 220}, kBottom{300, 380};
constexpr Vec2 kBottomLeft{150, 380}, kTopLeft{150, 220}, kBottomRight{450, 380};

eng::ui::UiMesh filled(FillMethod method, FillOrigin origin, bool clockwise, float amount) {
    eng::ui::UiMesh m;
    eng::ui::appendFilled(m, kRect, {0, 0, 1, 1}, {method, origin, clockwise, amount}, eng::Color::white());
    return m;
}

// Also pairs the bar fills with origins off their axis, such as Horizontal with Bottom; these too
// must be empty at 0 and whole at 1. Amounts outside 0 to 1 act like the nearer end.
TEST(ImageFill, EmptyAtZeroAndWholeAtOneForEveryMethodAndOrigin) {
    for (auto method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
        for (auto origin : {FillOrigin::Bottom, FillOrigin::Right, FillOrigin::Top, FillOrigin::Left})
            for (bool clockwise : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << "method " << int(method) << " origin " << int(origin) << " cw " << clockwise);
                EXPECT_TRUE(filled(method, origin, clockwise, 0).empty());
                EXPECT_TRUE(filled(method, origin, clockwise, -0.5f).empty());
                auto whole = filled(method, origin, clockwise, 1);
                EXPECT_NEAR(meshArea(whole), kWhole, 1e-2f);
                EXPECT_NEAR(meshArea(filled(method, origin, clockwise, 1.5f)), kWhole, 1e-2f);
                // Area alone could come out right with triangles that overlap or lie elsewhere, so
                // points on all four sides are checked as well.
                for (Vec2 p : {kLeft, kRight, kTop, kBottom}) EXPECT_TRUE(meshCovers(whole, p));
            }
}

struct PartCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    // One point well inside the filled part and one well outside it, which tells apart fills of
    // equal area on opposite sides.
    Vec2 covered, uncovered;
};

TEST(ImageFill, PartialFillsCoverTheRightShareOnTheRightSide) {
    // Clockwise from the bottom runs through the left side first, so a half covers kLeft and a
    // quarter only the bottom-left corner; three quarters leave just the bottom-right. The radial
    // amounts are all multiples of a quarter, because those sweep whole quadrants and their share
    // of the area equals the amount. On a 2:1 rectangle other angles would not match. The tenth is
    // 40 pixels wide, from x = 100 to 140, so 110 is in and 150 is out.
    const PartCase cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, FillOrigin::Left, true, 0.5f, kLeft, kRight},
        {"horizontal from the right", FillMethod::Horizontal, FillOrigin::Right, true, 0.5f, kRight, kLeft},
        {"vertical from the bottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f, kBottom, kTop},
        {"vertical from the top", FillMethod::Vertical, FillOrigin::Top, true, 0.5f, kTop, kBottom},
        {"radial from the bottom, clockwise", FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f, kLeft, kRight},
        {"radial from the bottom, counter-clockwise", FillMethod::Radial360, FillOrigin::Bottom, false, 0.5f, kRight,
         kLeft},
        {"radial from the right, clockwise", FillMethod::Radial360, FillOrigin::Right, true, 0.5f, kBottom, kTop},
        {"radial from the top, clockwise", FillMethod::Radial360, FillOrigin::Top, true, 0.5f, kRight, kLeft},
        {"radial from the left, clockwise", FillMethod::Radial360, FillOrigin::Left, true, 0.5f, kTop, kBottom},
        {"radial quarter from the bottom", FillMethod::Radial360, FillOrigin::Bottom, true, 0.25f, kBottomLeft,
         kTopLeft},
        {"radial three quarters from the bottom",
         FillMethod::Radial360,
         FillOrigin::Bottom,
         true,
         0.75f,
         {450, 250},
         kBottomRight},
        {"horizontal, a tenth", FillMethod::Horizontal, FillOrigin::Left, true, 0.1f, {110, 300}, {150, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = filled(c.method, c.origin, c.clockwise, c.amount);
        // The tolerance is 8 square pixels out of 80000.
        EXPECT_NEAR(meshArea(m), kWhole * c.amount, kWhole * 1e-4f);
        EXPECT_TRUE(meshCovers(m, c.covered));
        EXPECT_FALSE(meshCovers(m, c.uncovered));
    }
}

TEST(ImageFill, BarsCropTheSpriteInsteadOfSquashingIt) {
    auto m = filled(FillMethod::Horizontal, FillOrigin::Left, true, 0.5f);
    float maxU = 0, maxX = 0;
    for (auto& v : m.vertices) {
        maxU = std::max(maxU, v.uv.x);
        maxX = std::max(maxX, v.position.x);
    }
    // Half the bar shows half the sprite: u stops at 0.5 where x stops at 100 + 200 = 300.
    // Squashing would still reach u = 1.
    EXPECT_FLOAT_EQ(maxU, 0.5f);
    EXPECT_FLOAT_EQ(maxX, 300.0f);
}

TEST(ImageSliced, CornersKeepTheirSizeAndTheMiddleStretches) {
    eng::ui::UiMesh m;
    eng::ui::appendSliced(m, kRect, {0, 0, 1, 1}, {20, 20, 20, 20}, {0.2f, 0.2f, 0.2f, 0.2f}, true,
                          eng::Color::white());
    // Three rows of three quads, each with two triangles and so six indices.
    ASSERT_EQ(m.indices.size(), 9u * 6u);
    // The first quad is the top-left corner: 20x20 pixels showing the sprite's corner.
    EXPECT_EQ(m.vertices[0].position, (Vec2{100, 200}));
    // Vertices 0 and 2 of a quad are opposite corners, so these two give its position and size.
    EXPECT_EQ(m.vertices[2].position, (Vec2{120, 220}));
    EXPECT_NEAR(m.vertices[2].uv.x, 0.2f, 1e-6f);
    EXPECT_NEAR(meshArea(m), kWhole, 1e-2f);

    eng::ui::UiMesh hollow;
    eng::ui::appendSliced(hollow, kRect, {0, 0, 1, 1}, {20, 20, 20, 20}, {0.2f, 0.2f, 0.2f, 0.2f}, false,
                          eng::Color::white());
    // Without the middle quad eight are left, and the centre of the element stays open.
    EXPECT_EQ(hollow.indices.size(), 8u * 6u);
    EXPECT_FALSE(meshCovers(hollow, {300, 300}));

    // Borders wider than the element shrink so the frame still fits.
    eng::ui::UiMesh small;
    // The borders need 20 + 20 = 40 pixels but the element has 30, so they shrink by 30 / 40 to 15
    // each. They then meet in the middle, and the frame still covers all 900 square pixels.
    eng::ui::appendSliced(small, {0, 0, 30, 30}, {0, 0, 1, 1}, {20, 20, 20, 20}, {0.2f, 0.2f, 0.2f, 0.2f}, true,
                          eng::Color::white());
    EXPECT_EQ(small.vertices[2].position, (Vec2{15, 15}));
    EXPECT_NEAR(meshArea(small), 900.0f, 1e-3f);
}

TEST(UIImage, UsesTheSpriteRegionBorderAndAspect) {
    auto picture = std::make_shared<eng::Image>(200, 100);
    auto sprite = std::make_shared<eng::Sprite>(picture);
    sprite->rect = {100, 0, 100, 50};  // the right half of the top half: 2:1
    eng::ui::UIImage img;
    img.sprite = sprite;
    eng::ui::FontLibrary fonts(nullptr);

    eng::ui::UiMesh m;
    img.populate({0, 0, 400, 400}, m, fonts);
    EXPECT_EQ(m.image, picture);
    // The region is given in pixels of a 200x100 picture, so x from 100 to 200 becomes u from 0.5
    // to 1, and y from 0 to 50 becomes v from 0 to 0.5.
    EXPECT_EQ(m.vertices[0].uv, (Vec2{0.5f, 0}));
    EXPECT_EQ(m.vertices[2].uv, (Vec2{1, 0.5f}));
    EXPECT_NEAR(meshArea(m), 400.0f * 400.0f, 1e-2f);

    img.preserveAspect = true;
    // The mesh is reused; clearing it makes vertex 0 belong to the new shape again.
    m.clear();
    img.populate({0, 0, 400, 400}, m, fonts);
    // A 2:1 sprite in a 400x400 element is 400x200, centred with 100 pixels free above and below.
    EXPECT_EQ(m.vertices[0].position, (Vec2{0, 100}));
    EXPECT_EQ(m.vertices[2].position, (Vec2{400, 300}));

    // The image shares this sprite, so the border set here shows in its next populate.
    sprite->border[0] = sprite->border[1] = sprite->border[2] = sprite->border[3] = 10;
    img.preserveAspect = false;
    img.imageType = eng::ui::ImageType::Sliced;
    img.borderScale = 0.5f;  // half a sprite pixel per element pixel: borders draw twice as wide
    m.clear();
    img.populate({0, 0, 400, 400}, m, fonts);
    ASSERT_EQ(m.indices.size(), 9u * 6u);
    // A border of 10 sprite pixels at a scale of 0.5 covers 10 / 0.5 = 20 element pixels. The
    // scale leaves the texture side alone: u still moves in by 10 of the picture's 200 pixels, to
    // 0.55.
    EXPECT_EQ(m.vertices[2].position, (Vec2{20, 20}));
    EXPECT_NEAR(m.vertices[2].uv.x, 0.5f + 10.0f / 200.0f, 1e-6f);
}

TEST(UIImage, WithoutASpriteDrawsItsColourUntextured) {
    eng::ui::UIImage img;
    img.color = {1, 0, 0, 0.5f};
    // The fill has to work without a sprite too. The origin is left at its default, so only the
    // area is checked, not which half is covered.
    img.imageType = eng::ui::ImageType::Filled;
    img.fillMethod = FillMethod::Vertical;
    img.fillAmount = 0.5f;
    eng::ui::FontLibrary fonts(nullptr);
    eng::ui::UiMesh m;
    img.populate(kRect, m, fonts);
    EXPECT_EQ(m.image, nullptr);
    EXPECT_NEAR(meshArea(m), kWhole / 2, 1e-2f);
    EXPECT_EQ(m.vertices[0].color, (eng::Color{1, 0, 0, 0.5f}));
}

}  // namespace
