/*
 * Checks the frames the render system produces by sampling a few pixels of each. The cases cover
 * sorting among world renderers, placement and mirroring of sprites, screen layers over the world,
 * blending, texture upload and release, screenshots, and the skipping or partial redraw of frames
 * that changed little or not at all. Most tests place squares through the fixture and capture once
 * or twice; tests with screen layers also register a stack object in the world's RenderList and
 * have to remove it again before it goes out of scope.
 */
#include "engine/render/render_system.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_backend.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using eng::Color;
using eng::Vertex;

// One pair of renderers at the same place: A is enabled first, and aWins says whether its colour
// is the one left on top.
struct SortCase {
    const char* name;
    int layerA, orderA, layerB, orderB;
    bool aWins;
    // googletest finds this friend by argument-dependent lookup and prints the case's name instead
    // of its raw bytes.
    friend void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }
};

class RenderSorting : public RenderFixture, public ::testing::WithParamInterface<SortCase> {};

// Both squares cover the same spot, so the centre pixel shows only the one drawn last.
TEST_P(RenderSorting, TheRendererSortedLastCoversTheOther) {
    const SortCase& c = GetParam();
    square(kRed, {}, c.layerA, c.orderA);
    square(kGreen, {}, c.layerB, c.orderB);  // enabled after A: wins ties
    EXPECT_TRUE(near(at(frame(), kCx, kCy), c.aWins ? kRed : kGreen));
}

// In LayerBeatsOrder, A has layer 1 and order -5 against layer 0 and order 10, and still wins
// because the layer is compared first. The names become test name suffixes, so they must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RenderSorting,
                         ::testing::Values(SortCase{"HigherOrder", 0, 1, 0, 0, true},
                                           SortCase{"LayerBeatsOrder", 1, -5, 0, 10, true},
                                           SortCase{"LowerOrder", 0, 0, 0, 3, false},
                                           SortCase{"TieGoesToLaterEnabled", 2, 2, 2, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Layer and order are equal, so green, enabled later, would win the tie. Switching red off and on
// makes it the latest one.
TEST_F(RenderFixture, ReEnablingARendererMovesItToTheFrontOfItsOrder) {
    auto* red = square(kRed);
    square(kGreen);
    red->setEnabled(false);
    red->setEnabled(true);
    EXPECT_TRUE(near(at(frame(), kCx, kCy), kRed));
}

// No world step runs between the two captures, so a change of visible has to take effect in the
// very next frame.
TEST_F(RenderFixture, HiddenRenderersAndTheBackgroundColour) {
    camera->backgroundColor = {0, 0, 1, 1};
    auto* red = square(kRed);
    red->visible = false;
    EXPECT_TRUE(near(at(frame(), kCx, kCy), kBlue));
    red->visible = true;
    EXPECT_TRUE(near(at(frame(), kCx, kCy), kRed));
}

TEST_F(RenderFixture, SpritesLandWhereTheCameraShowsThem) {
    camera->transform()->setPosition({1, 0, 0});
    square(kRed, {3, 2, 0});
    eng::Image f = frame();
    // (3,2) seen from (1,0): 200 px right of and 200 px above the centre.
    EXPECT_TRUE(near(at(f, kCx + 200, kCy - 200), kRed));
    // The square reaches 50 px either side of its centre, so 60 px to the left is already
    // background.
    EXPECT_TRUE(near(at(f, kCx + 200 - 60, kCy - 200), kBlack));
    // The camera's own position is at the screen centre, and the square begins 150 px right of and
    // above it.
    EXPECT_TRUE(near(at(f, kCx, kCy), kBlack));
}

TEST_F(RenderFixture, FlippedAndTurnedSpritesMirrorTheirImage) {
    auto image = std::make_shared<eng::Image>(100, 100, pack(kRed));
    // The right half becomes blue while the left half stays red. memcpy copies four bytes in the
    // order R, G, B, A, so the zero bytes in the literal do not end it early.
    for (int y = 0; y < 100; ++y)
        for (int x = 50; x < 100; ++x) std::memcpy(image->pixel(x, y), "\x00\x00\xff\xff", 4);
    // left is the colour expected left of the centre; the other of the two must then show on the
    // right.
    struct Case {
        bool flipX;
        float degrees;
        Rgba left;
    };
    // A flip and a half turn each swap the two halves, so together they restore the first order.
    // The 179 degree case takes the turn off the exact half circle: at 25 px from the centre, one
    // degree moves a point by less than half a pixel, so the colours must match those at 180.
    for (Case c : {Case{false, 0, kRed}, Case{true, 0, kBlue}, Case{false, 180, kBlue}, Case{true, 180, kRed},
                   Case{false, 179, kBlue}}) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << ", " << c.degrees << " degrees");
        auto* r = square(kRed);
        r->sprite = std::make_shared<eng::Sprite>(image);
        r->flipX = c.flipX;
        r->transform()->setLocalEulerZ(c.degrees);
        eng::Image f = frame();
        EXPECT_TRUE(near(at(f, kCx - 25, kCy), c.left, 10));
        EXPECT_TRUE(near(at(f, kCx + 25, kCy), c.left == kRed ? kBlue : kRed, 10));
        // The square is destroyed and the world stepped so that the next case's frame shows only
        // its own sprite.
        eng::Destroy(r->gameObject());
        tw.step();
    }
}

/// Draws one full-screen quad of a colour, clipped when a clip is given.
class QuadLayer : public eng::ScreenLayer {
public:
    QuadLayer(Color color, std::optional<eng::Rect> clip = std::nullopt) : color_(color), clip_(clip) {}
    void drawScreen(eng::RenderBackend& backend) override {
        // Set on each draw, also when there is no clip, so that this layer does not rely on what
        // was set before it.
        backend.setClip(clip_);
        Vertex v[4] = {
            {{0, 0}, {}, color_}, {{1080, 0}, {}, color_}, {{1080, 1920}, {}, color_}, {{0, 1920}, {}, color_}};
        // The two triangles share the diagonal from the top left to the bottom right corner.
        int idx[6] = {0, 1, 2, 0, 2, 3};
        backend.drawTriangles(nullptr, v, 4, idx, 6);
    }

private:
    Color color_;
    std::optional<eng::Rect> clip_;
};

TEST_F(RenderFixture, ScreenLayersDrawOverTheWorldInTheirOrder) {
    // A very high layer and order show that sorting within the world cannot lift a sprite over a
    // screen layer.
    square(kRed, {}, 1000, 1000);
    auto& list = tw.world().require<eng::RenderList>();
    QuadLayer overlay({0, 0, 1, 1}, eng::Rect{0, 0, 540, 1920});  // left half only
    QuadLayer ui({0, 1, 0, 1}, eng::Rect{0, 0, 1080, 960});       // top half only
    // The overlay is added first on purpose: if the order of adding decided, the UI would end up
    // on top at (270, 480).
    list.addScreenLayer(&overlay, eng::screen_order::Overlay);
    list.addScreenLayer(&ui, eng::screen_order::Ui);
    eng::Image f = frame();
    EXPECT_TRUE(near(at(f, 270, 480), kBlue));           // both: the overlay is on top
    EXPECT_TRUE(near(at(f, 810, 480), kGreen));          // the UI alone
    EXPECT_TRUE(near(at(f, 270, 1440), kBlue));          // the overlay alone
    // The point (570, 990) lies just right of the left half and just below the top half, yet still
    // inside the red square.
    EXPECT_TRUE(near(at(f, kCx + 30, kCy + 30), kRed));  // the world shows where neither clips in
    // Both layers live on this test's stack while the list belongs to the longer-lived world, so
    // they must be taken out before the test returns.
    list.removeScreenLayer(&overlay);
    list.removeScreenLayer(&ui);
}

// background and expected hold channels from 0 to 255, whereas paint holds them from 0 to 1.
struct BlendCase {
    const char* name;
    Rgba background;
    Color paint;
    eng::BlendMode mode;
    Rgba expected;
    friend void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }
};

class RenderBlending : public RenderFixture, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(RenderBlending, PaintOverBackground) {
    const BlendCase& c = GetParam();
    // Dividing by 255 brings the channels into the 0 to 1 range of Color; the background's alpha
    // is fixed at 1.
    camera->backgroundColor = {c.background[0] / 255.0f, c.background[1] / 255.0f, c.background[2] / 255.0f, 1};
    struct Blended : eng::ScreenLayer {
        Color paint;
        eng::BlendMode mode;
        void drawScreen(eng::RenderBackend& b) override {
            // One triangle covers the whole screen: its long side runs from (2160, 0) to (0, 3840)
            // and passes exactly through the bottom right corner (1080, 1920).
            Vertex v[3] = {{{0, 0}, {}, paint}, {{2160, 0}, {}, paint}, {{0, 3840}, {}, paint}};
            // With no index array the three vertices are used in the order given.
            b.drawTriangles(nullptr, v, 3, nullptr, 0, mode);
        }
    } blended;
    blended.paint = c.paint;
    blended.mode = c.mode;
    auto& list = tw.world().require<eng::RenderList>();
    list.addScreenLayer(&blended, 0);
    EXPECT_TRUE(near(at(frame(), 100, 100), c.expected));
    list.removeScreenLayer(&blended);
}

// Half-transparent white over black gives 255 * 0.5 = 127.5, expected as 128. Additive green over
// red keeps the red and yields yellow, and additive blue at alpha 0.5 adds only half its value. In
// each case the result stays opaque.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderBlending,
    ::testing::Values(
        BlendCase{"HalfWhiteOnBlack", kBlack, {1, 1, 1, 0.5f}, eng::BlendMode::Alpha, {128, 128, 128, 255}},
        BlendCase{"OpaqueReplaces", kRed, {0, 0, 1, 1}, eng::BlendMode::Alpha, kBlue},
        BlendCase{"AdditiveAdds", kRed, {0, 1, 0, 1}, eng::BlendMode::Additive, {255, 255, 0, 255}},
        BlendCase{"AdditiveScalesByAlpha", kBlack, {0, 0, 1, 0.5f}, eng::BlendMode::Additive, {0, 0, 128, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, AnEditedImageIsUploadedAgainAfterTouch) {
    auto* r = square(kRed);
    // A reference to the very image the sprite draws, so the writes below change its pixels in
    // place.
    eng::Image& pixels = *r->sprite->image;
    EXPECT_TRUE(near(at(frame(), kCx, kCy), kRed));
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) std::memcpy(pixels.pixel(x, y), "\x00\xff\x00\xff", 4);
    // The bytes were written through raw pointers, so touch() has to announce the change before
    // the next capture.
    pixels.touch();
    EXPECT_TRUE(near(at(frame(), kCx, kCy), kGreen));
}

TEST_F(RenderFixture, ATextureGoesWhenItsImageDies) {
    auto* r = square(kRed);
    // The first capture uploads the square's texture, so that it is included in the count taken
    // below.
    frame();
    // A cast to a reference throws when the backend is of another type, which fails the test at
    // this point.
    auto& backend = dynamic_cast<eng::SdlBackend&>(renderer.backend());
    std::size_t before = backend.textures()->size();
    eng::Destroy(r->gameObject());
    tw.step();
    // The count is compared after one more frame, once the destroyed square has given up its
    // image.
    frame();
    EXPECT_EQ(backend.textures()->size(), before - 1);
}

class RenderScreenshot : public RenderFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The saved picture is 1080x1920 for each target size, even the square 720x720 one. The background
// has alpha 0.5, yet the corner pixel of the file must have alpha 255.
TEST_P(RenderScreenshot, IsAReferenceSizedOpaquePng) {
    auto [w, h] = GetParam();
    renderer.setBackend(std::make_unique<eng::OffscreenBackend>(w, h));
    camera->backgroundColor = {0, 0, 1, 0.5f};
    square(kRed);
    auto path = tw.contentDir() / "shot.png";
    std::string error;
    ASSERT_TRUE(renderer.screenshot(path.string(), &error)) << error;
    auto png = eng::Image::loadFile(path.string());
    // Stops here if the file could not be loaded, because the checks below dereference png.
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 1080);
    EXPECT_EQ(png->height(), 1920);
    EXPECT_TRUE(near(at(*png, kCx, kCy), kRed));
    EXPECT_EQ(at(*png, 5, 5)[3], 255);
}

INSTANTIATE_TEST_SUITE_P(TargetSizes, RenderScreenshot,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{540, 960}, std::pair{720, 720}));

// The parent directories do not exist, so the file cannot be created. The failure has to show in
// the return value, in the error text and in the log, which must name the file.
TEST_F(RenderFixture, AScreenshotThatCannotBeWrittenIsAnError) {
    eng::LogCapture log;
    std::string error;
    EXPECT_FALSE(renderer.screenshot((tw.contentDir() / "missing" / "dir" / "shot.png").string(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "shot.png"));
}

TEST_F(RenderFixture, WithoutACameraTheFrameIsBlackButScreenLayersStillDraw) {
    eng::Destroy(camera->gameObject());
    tw.step();
    // This square sits in the middle of the world, but without a camera it must not appear.
    square(kRed);
    QuadLayer ui({0, 1, 0, 1}, eng::Rect{0, 0, 1080, 100});
    auto& list = tw.world().require<eng::RenderList>();
    list.addScreenLayer(&ui, eng::screen_order::Ui);
    eng::Image f = frame();
    EXPECT_TRUE(near(at(f, kCx, kCy), kBlack));
    EXPECT_TRUE(near(at(f, kCx, 50), kGreen));
    list.removeScreenLayer(&ui);
}

// A frame that matches the one on screen is not drawn again, and one that differs in a few places is
// redrawn only there. Whatever changes between frames, the picture must be exactly the one a full
// redraw gives.
TEST_F(RenderFixture, AFrameDrawnOnlyWhenChangedEqualsAFullRedraw) {
    auto* red = square(kRed);
    auto* green = square(kGreen, {1.5f, 0, 0}, 0, 1);
    // Kept by the test so that a later step can edit the pixels the blue sprite draws.
    auto painted = solid(kBlue);
    auto* blue = square(kBlue, {-1.5f, 0, 0});
    blue->sprite = std::make_shared<eng::Sprite>(painted);
    struct Step {
        const char* what;
        std::function<void()> change;  // null: nothing changes
    };
    // The steps run in order on one world, each starting from the state the one before it left:
    // the white tint, for example, undoes the earlier half-transparent one.
    const std::vector<Step> steps = {
        {"first frame", nullptr},
        {"nothing", nullptr},
        {"a sprite moves",
         [&] {
             red->transform()->setPosition({0.25f, 0.5f, 0});
         }},
        {"nothing", nullptr},
        {"pixels edited and touched",
         [&] {
             for (int y = 0; y < 50; ++y)
                 for (int x = 0; x < 50; ++x) std::memcpy(painted->pixel(x, y), "\xff\xff\x00\xff", 4);
             painted->touch();
         }},
        {"a tint",
         [&] {
             green->color = {1, 1, 1, 0.5f};
         }},
        {"hidden", [&] { red->visible = false; }},
        {"shown", [&] { red->visible = true; }},
        {"sorting swaps", [&] { red->sortingOrder = 5; }},
        {"two things far apart",
         [&] {
             red->transform()->setPosition({-3, -6, 0});
             green->color = eng::Color::white();
         }},
        {"background",
         [&] {
             camera->backgroundColor = {0.2f, 0.1f, 0.3f, 1};
         }},
        {"camera moves",
         [&] {
             camera->transform()->setPosition({0.5f, 0, 0});
         }},
        {"nothing", nullptr},
        {"nothing", nullptr},
    };
    std::uint64_t skipped = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.change) step.change();
        tw.step();
        const std::uint64_t skippedBefore = renderer.framesSkipped();
        eng::Image incremental = frame();
        const bool wasSkipped = renderer.framesSkipped() > skippedBefore;
        // A frame must be skipped exactly when its step changes nothing, apart from the first,
        // which has no earlier frame to match.
        EXPECT_EQ(wasSkipped, !step.change && std::string(step.what) != "first frame");
        skipped += wasSkipped;
        // invalidate() forces the next capture to be drawn in full, which gives the reference
        // picture for the same world state.
        renderer.invalidate();
        eng::Image full = frame();
        ASSERT_EQ(incremental.width(), full.width());
        ASSERT_EQ(incremental.height(), full.height());
        // Compares all bytes without a tolerance, because a partial redraw must not differ from a
        // full one even by rounding.
        EXPECT_EQ(
            std::memcmp(incremental.data(), full.data(), static_cast<std::size_t>(full.width()) * full.height() * 4),
            0);
    }
    // Four steps are named "nothing": one after the first frame, one after the move and two at the
    // end.
    EXPECT_EQ(skipped, 4u);
    EXPECT_GE(renderer.framesPartial(), 5u) << "moves, edits, tints and visibility redraw only their part";
}

}  // namespace
}  // namespace render_test
