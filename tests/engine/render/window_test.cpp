// Opens the real window; runs only where there is a display (CI: under xvfb-run).
#include "engine/render/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window_backend.h"
#include "support/test_world.h"

namespace {

/// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // A null value clears the variable. The old value is copied into a string, since the pointer
    // from getenv may not survive setenv. The name is kept only as a pointer, so it must outlive
    // this object, as a literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* v = std::getenv(name)) saved_ = v;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // A variable that was not set before is removed again rather than left empty.
    ~ScopedEnv() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// Queues an event for the running window loop; SDL_PushEvent copies it, so a local is enough. The
// position matters only for finger events, not for SDL_QUIT.
void push(Uint32 type, float x = 0, float y = 0) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

TEST(Window, OpensTakesATouchAndClosesOnQuit) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);  // the tests run offscreen; the window wants the display
    testing_support::TestWorld tw(false);
    auto& renderer = tw.world().require<eng::RenderSystem>();
    // Remembered so that the end of the test can tell whether this same backend is in place again.
    eng::RenderBackend* offscreen = &renderer.backend();
    auto& pointer = tw.pointer();
    tw.create("Main Camera")->AddComponent<eng::Camera>()->backgroundColor = eng::Color::black();
    auto* sprite = tw.create("Square")->AddComponent<eng::SpriteRenderer>();
    sprite->sprite = std::make_shared<eng::Sprite>(std::make_shared<eng::Image>(100, 100, 0xff0000ffu));
    int frames = 0;
    bool sawWindow = false;
    eng::Image drawn;
    std::optional<eng::Vec2> pressedAt;
    eng::EngineOptions options;
    options.headless = false;
    // The callback steps the world itself and acts as a small script: the first frame captures a
    // picture and queues a touch, a later frame notes where the press arrived and queues the quit
    // that ends the loop.
    int code = eng::runWindowed(tw.world(), options, [&](float dt) {
        tw.world().step(dt);
        ++frames;
        if (frames == 1) {
            sawWindow = dynamic_cast<eng::WindowBackend*>(&renderer.backend()) != nullptr;
            renderer.captureFrame(drawn);
            push(SDL_FINGERDOWN, 0.25f, 0.75f);
        } else if (pointer.isDown() && !pressedAt) {
            pressedAt = pointer.position();
            push(SDL_QUIT);
        } else if (frames == 300) {
            push(SDL_QUIT);  // the press never arrived: end anyway and fail below
        }
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(sawWindow);
    // An ASSERT, because the pixel reads below need a picture of this size.
    ASSERT_EQ(drawn.width(), 1080);
    const std::uint8_t* centre = drawn.pixel(540, 960);
    EXPECT_TRUE(centre[0] > 240 && centre[1] < 15 && centre[2] < 15) << "the window drew the sprite";
    // 260 px above the centre is well outside the sprite, which reaches only 50 px from it, so the
    // background must show.
    EXPECT_LT(drawn.pixel(540, 700)[0], 15);
    ASSERT_TRUE(pressedAt);
    // The window opens at 540x960, the picture's own shape.
    EXPECT_NEAR(pressedAt->x, 270, 2);
    // No letterbox takes part: 0.25 * 1080 = 270 and 0.75 * 1920 = 1440.
    EXPECT_NEAR(pressedAt->y, 1440, 2);
    EXPECT_EQ(&renderer.backend(), offscreen);  // handed back when the window closed
}

TEST(Window, WithoutADisplayExplainsHowToRunHeadless) {
    // With video already running, the variables set below could no longer make its start fail.
    if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video already started in this process";
    // Asking for x11 while DISPLAY is unset leaves SDL no display to connect to.
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv display("DISPLAY", nullptr);
    testing_support::TestWorld tw(false);
    bool ran = false;
    testing::internal::CaptureStderr();
    int code = eng::runWindowed(tw.world(), {}, [&](float) { ran = true; });
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_FALSE(ran);
    EXPECT_NE(message.find("--headless"), std::string::npos) << message;
    EXPECT_NE(message.find("--script"), std::string::npos) << message;
}

}  // namespace
