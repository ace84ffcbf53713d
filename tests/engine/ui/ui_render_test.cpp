// The UI through the real render system: what the player sees of a canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/offscreen_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "ui_test_support.h"

namespace {

class UiRender : public ui_test::UiFixture {
protected:
    UiRender() : renderer(tw.world().require<eng::RenderSystem>()) {
        renderer.setBackend(std::make_unique<eng::OffscreenBackend>(540, 960));
        tw.create("Main Camera")->AddComponent<eng::Camera>()->backgroundColor = eng::Color::black();
    }
    eng::Image frame() {
        eng::Image out;
        EXPECT_TRUE(renderer.captureFrame(out));
        return out;
    }
    static const std::uint8_t* at(const eng::Image& f, float x, float y) {
        return f.pixel(static_cast<int>(x * f.width() / 1080), static_cast<int>(y * f.height() / 1920));
    }
    eng::RenderSystem& renderer;
};

TEST_F(UiRender, AHalfFilledBarShowsItsLeftHalfOverTheWorld) {
    auto* bar = image("Bar", {100, 800, 800, 200}, {0, 1, 0, 1});
    bar->imageType = eng::ui::ImageType::Filled;
    bar->fillMethod = eng::ui::FillMethod::Horizontal;
    bar->fillAmount = 0.5f;
    eng::Image f = frame();
    EXPECT_GT(at(f, 200, 900)[1], 240);  // filled
    EXPECT_LT(at(f, 800, 900)[1], 15);   // empty
}

// Slices are separate quads whose edges fall between target pixels at most sizes and offsets. The
// picture's middle is one colour and its frame another, so a rounding gap between slices shows as a
// dark line and a slice cut a texel off shows the other region's colour inside it.
TEST_F(UiRender, SlicedImagesMeetWithoutSeams) {
    using Rgb = std::array<int, 3>;
    constexpr Rgb kMiddle{0x20, 0xc0, 0x40}, kFrame{0x30, 0x40, 0xe0};
    // Left, top, right, bottom. With these sizes the right and bottom slice edges, worked out in
    // 0..1 of the picture, come out a rounding error short of their texel.
    constexpr float kBorder[4] = {9, 7, 11, 10}, kScale = 0.7f;
    constexpr int kW = 33, kH = 30;
    auto picture = std::make_shared<eng::Image>(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool middle = x >= 9 && x < kW - 11 && y >= 7 && y < kH - 10;
            const Rgb& c = middle ? kMiddle : kFrame;
            std::uint8_t* p = picture->pixel(x, y);
            p[0] = static_cast<std::uint8_t>(c[0]), p[1] = static_cast<std::uint8_t>(c[1]);
            p[2] = static_cast<std::uint8_t>(c[2]), p[3] = 255;
        }
    auto sprite = std::make_shared<eng::Sprite>(picture);
    std::copy(std::begin(kBorder), std::end(kBorder), sprite->border);

    const eng::Rect places[] = {{101.3f, 203.7f, 613.4f, 157.9f},
                                {80, 600, 301, 123},
                                {57.5f, 1100.25f, 777.7f, 95.5f},
                                {333.9f, 1400.1f, 90.3f, 333.3f}};
    // A full-size target, so the frame read back is the one drawn, pixel for pixel.
    renderer.setBackend(std::make_unique<eng::OffscreenBackend>(1080, 1920));
    for (const eng::Rect& r : places) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y << " " << r.w << "x" << r.h);
        auto* img = image("Frame", r);
        img->sprite = sprite;
        img->imageType = eng::ui::ImageType::Sliced;
        img->borderScale = kScale;
        eng::Image f = frame();
        const float xs[4] = {r.x, r.x + kBorder[0] / kScale, r.x + r.w - kBorder[2] / kScale, r.x + r.w};
        const float ys[4] = {r.y, r.y + kBorder[1] / kScale, r.y + r.h - kBorder[3] / kScale, r.y + r.h};
        auto nearEdge = [](const float* edges, float centre) {
            return std::fabs(centre - edges[1]) < 1.5f || std::fabs(centre - edges[2]) < 1.5f;
        };
        int gaps = 0, wrongColour = 0;
        for (int y = static_cast<int>(ys[0]) + 1; y < static_cast<int>(ys[3]) - 1; ++y)
            for (int x = static_cast<int>(xs[0]) + 1; x < static_cast<int>(xs[3]) - 1; ++x) {
                const std::uint8_t* p = f.pixel(x, y);
                const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
                // Every pixel is some mix of the two colours, which both have plenty of green and blue.
                if (p[1] + p[2] < 0xc0) ++gaps;
                if (nearEdge(xs, cx) || nearEdge(ys, cy)) continue;
                const bool middle = cx > xs[1] && cx < xs[2] && cy > ys[1] && cy < ys[2];
                const Rgb& want = middle ? kMiddle : kFrame;
                for (int i = 0; i < 3; ++i)
                    if (std::abs(p[i] - want[static_cast<std::size_t>(i)]) > 3) {
                        ++wrongColour;
                        break;
                    }
            }
        EXPECT_EQ(gaps, 0);
        EXPECT_EQ(wrongColour, 0);
        img->gameObject()->SetActive(false);
    }
}

TEST_F(UiRender, TextIsDrawnInItsRectangle) {
    auto* o = tw.create("Label", canvasObject->transform());
    place(o, {0, 0, 1080, 400});
    auto* text = o->AddComponent<eng::ui::Text>();
    text->text = "HHHH";
    text->fontSize = 200;
    text->alignment = eng::ui::TextAnchor::MiddleCenter;
    eng::Image f = frame();
    int lit = 0, litOutside = 0;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) (y < f.height() * 400 / 1920 ? lit : litOutside) += f.pixel(x, y)[0] > 128;
    EXPECT_GT(lit, 2000);
    EXPECT_EQ(litOutside, 0);
}

}  // namespace
