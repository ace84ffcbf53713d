// The UI through the real render system: what the player sees of a canvas.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/offscreen_backend.h"
#include "engine/render/render_system.h"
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
        for (int x = 0; x < f.width(); ++x)
            (y < f.height() * 400 / 1920 ? lit : litOutside) += f.pixel(x, y)[0] > 128;
    EXPECT_GT(lit, 2000);
    EXPECT_EQ(litOutside, 0);
}

}  // namespace
