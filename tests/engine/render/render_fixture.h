/*
 * Gives render tests one world, one renderer with an offscreen backend and one camera, together
 * with helpers that place solid squares, capture a frame and compare single pixels. A test calls
 * square(), changes the returned renderer if it needs to, takes a picture with frame() and checks
 * it with near(at(...)). Sample points are given in reference pixels (1080x1920), not in pixels of
 * the smaller target.
 */
#pragma once
// A headless world drawing into a 540x960 offscreen target, with a camera at the origin showing
// 100 reference pixels per world unit (world (0,0) is the screen centre, 540,960).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/offscreen_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_world.h"

namespace render_test {

using Rgba = std::array<int, 4>;

// Red goes in the top byte, so kRed becomes 0xff0000ff. Each channel must be 0 to 255, as a larger
// one would spill into its neighbour.
inline std::uint32_t pack(Rgba c) {
    return static_cast<std::uint32_t>(c[0]) << 24 | static_cast<std::uint32_t>(c[1]) << 16 |
           static_cast<std::uint32_t>(c[2]) << 8 | static_cast<std::uint32_t>(c[3]);
}

// Coordinates are truncated towards zero, and no bounds are checked here: the caller must stay
// inside the image.
inline Rgba at(const eng::Image& image, float x, float y) {
    const std::uint8_t* p = image.pixel(static_cast<int>(x), static_cast<int>(y));
    return {p[0], p[1], p[2], p[3]};
}

/// Colours within a small tolerance (filtering and 8-bit rounding).
inline ::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 3) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(actual[static_cast<std::size_t>(i)] - expected[static_cast<std::size_t>(i)]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << actual[0] << "," << actual[1] << "," << actual[2] << "," << actual[3] << ") wanted ("
                   << expected[0] << "," << expected[1] << "," << expected[2] << "," << expected[3] << ")";
    return ::testing::AssertionSuccess();
}

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr float kCx = 540, kCy = 960;  // the screen centre in reference pixels

class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() : renderer(tw.world().require<eng::RenderSystem>()) {
        renderer.setBackend(std::make_unique<eng::OffscreenBackend>(540, 960));
        camera = tw.create("Main Camera")->AddComponent<eng::Camera>();
        camera->backgroundColor = eng::Color::black();
    }

    static std::shared_ptr<eng::Image> solid(Rgba color, int w = 100, int h = 100) {
        return std::make_shared<eng::Image>(w, h, pack(color));
    }

    /// A 1x1 world-unit square sprite of one colour.
    eng::SpriteRenderer* square(Rgba color, eng::Vec3 position = {}, int layer = 0, int order = 0) {
        auto* o = tw.create("Square");
        o->transform()->setPosition(position);
        auto* r = o->AddComponent<eng::SpriteRenderer>();
        r->sprite = std::make_shared<eng::Sprite>(solid(color));
        r->sortingLayer = layer;
        r->sortingOrder = order;
        return r;
    }

    eng::Image frame() {
        eng::Image out;
        // A failed capture is recorded but does not stop the test, which goes on with whatever out
        // holds.
        EXPECT_TRUE(renderer.captureFrame(out));
        return out;
    }

    // Must stay declared before renderer, which the constructor binds to a system inside this
    // world.
    testing_support::TestWorld tw{false};
    eng::RenderSystem& renderer;
    eng::Camera* camera = nullptr;
};

}  // namespace render_test
