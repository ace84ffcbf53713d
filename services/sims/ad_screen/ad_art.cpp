/*
 * Paints sprites pixel by pixel in memory. Shapes turn a signed distance into edge coverage and
 * blend a colour onto a clear image; the gradient writes its rows directly. Each finished sprite
 * is kept in a function-local static, so a repeated request returns the same object and a change
 * made to it reaches all its users. The caches have no lock and are not emptied.
 */
#include "services/sims/ad_screen/ad_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace services::adart {
namespace {

// Transparent texels are white, so filtering at a shape's edge fades it out instead of darkening it.
constexpr std::uint32_t kClearWhite = 0xFFFFFF00u;

// Clamping first keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 becomes 128.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// Source-over of a straight-alpha colour with `coverage` onto one pixel.
void blend(std::uint8_t* px, eng::Color c, float coverage) {
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    // Leaving here also keeps outA above zero, which the division in mix relies on.
    if (a <= 0) return;
    const float da = px[3] / 255.0f;
    const float outA = a + da * (1 - a);
    // The old colour is weighted by its own alpha, so a clear texel adds none of its white: half
    // coverage of an opaque pink gives the same pink at alpha 0.5.
    auto mix = [&](float src, std::uint8_t dst) { return (src * a + dst / 255.0f * da * (1 - a)) / outA; };
    px[0] = byte(mix(c.r, px[0]));
    px[1] = byte(mix(c.g, px[1]));
    px[2] = byte(mix(c.b, px[2]));
    px[3] = byte(outA);
}

/// Coverage of a pixel centre by a shape whose signed distance there is `d` (negative inside).
float coverageOf(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

void paintDisc(eng::Image& image, eng::Vec2 centre, float radius, eng::Color color) {
    // The box is padded for the soft edge and clipped to the image, so a disc that reaches past
    // the border writes no pixel outside it.
    const int x0 = std::max(0, static_cast<int>(centre.x - radius - 1)),
              x1 = std::min(image.width(), static_cast<int>(centre.x + radius + 2));
    const int y0 = std::max(0, static_cast<int>(centre.y - radius - 1)),
              y1 = std::min(image.height(), static_cast<int>(centre.y + radius + 2));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float d = eng::Vec2::distance({x + 0.5f, y + 0.5f}, centre) - radius;
            blend(image.pixel(x, y), color, coverageOf(d));
        }
}

std::shared_ptr<eng::Sprite> spriteOf(std::shared_ptr<eng::Image> image, float border = 0) {
    auto sprite = std::make_shared<eng::Sprite>(std::move(image));
    for (float& b : sprite->border) b = border;
    return sprite;
}

}  // namespace

std::shared_ptr<eng::Sprite> roundedPanel(int radius) {
    static std::map<int, std::shared_ptr<eng::Sprite>> made;
    // operator[] inserts a null pointer for a new radius, and the reference stays valid while the
    // sprite is painted and stored through it.
    auto& sprite = made[radius];
    if (sprite) return sprite;
    // A wide middle keeps the stretched part clear of the corners' filtering.
    const int size = radius * 2 + 16;
    auto image = std::make_shared<eng::Image>(size, size, kClearWhite);
    // Radius 20 gives size 56, half 28 and inner 7. Halfway along a side, the outermost texel then
    // gets coverage 0, the next 0.5 and the third 1.
    const float half = size / 2.0f, inner = half - radius - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance to a rounded square of half-size `half` - 0.5 with corner `radius`.
            const float qx = std::abs(x + 0.5f - half) - inner, qy = std::abs(y + 0.5f - half) - inner;
            const float outside = eng::Vec2(std::max(qx, 0.0f), std::max(qy, 0.0f)).length();
            // The first term measures the distance outside the inner square, which rounds the
            // corners; the second is negative inside that square and zero elsewhere.
            const float d = outside + std::min(std::max(qx, qy), 0.0f) - (radius - 0.5f);
            blend(image->pixel(x, y), eng::Color::white(), coverageOf(d));
        }
    image->touch();
    // The border takes in the clear outer texel as well as the corner: radius 20 gives borders of
    // 21 and leaves 14 of the 56 texels to stretch.
    sprite = spriteOf(image, static_cast<float>(radius + 1));
    return sprite;
}

std::shared_ptr<eng::Sprite> disc(int size) {
    static std::map<int, std::shared_ptr<eng::Sprite>> made;
    auto& sprite = made[size];
    if (sprite) return sprite;
    auto image = std::make_shared<eng::Image>(size, size, kClearWhite);
    // One pixel less than half the size leaves room for the soft edge.
    paintDisc(*image, {size / 2.0f, size / 2.0f}, size / 2.0f - 1, eng::Color::white());
    image->touch();
    sprite = spriteOf(image);
    return sprite;
}

std::shared_ptr<eng::Sprite> gradient(eng::Color top, eng::Color bottom) {
    static std::map<std::tuple<float, float, float, float, float, float>, std::shared_ptr<eng::Sprite>> made;
    auto& sprite = made[{top.r, top.g, top.b, bottom.r, bottom.g, bottom.b}];
    if (sprite) return sprite;
    constexpr int kHeight = 256;
    auto image = std::make_shared<eng::Image>(4, kHeight, 0u);
    for (int y = 0; y < kHeight; ++y) {
        // Dividing by kHeight - 1 makes the last row exactly `bottom`.
        const eng::Color c = eng::Color::lerp(top, bottom, y / static_cast<float>(kHeight - 1));
        for (int x = 0; x < 4; ++x) {
            std::uint8_t* px = image->pixel(x, y);
            px[0] = byte(c.r), px[1] = byte(c.g), px[2] = byte(c.b), px[3] = byte(c.a);
        }
    }
    image->touch();
    sprite = spriteOf(image);
    return sprite;
}

std::shared_ptr<eng::Sprite> flower() {
    static std::shared_ptr<eng::Sprite> sprite;
    if (sprite) return sprite;
    constexpr int kSize = 256;
    constexpr float kCentre = kSize / 2.0f;
    auto image = std::make_shared<eng::Image>(kSize, kSize, kClearWhite);
    const eng::Color outline{0.71f, 0.20f, 0.46f, 1}, petal{1.0f, 0.55f, 0.76f, 1}, gloss{1.0f, 0.82f, 0.91f, 1};
    const eng::Color heartRim{0.75f, 0.45f, 0.05f, 1}, heart{1.0f, 0.80f, 0.22f, 1};
    // The passes form the outer loop because neighbouring petals overlap: all outlines go down
    // before any petal, otherwise a later outline would cut across the petal before it.
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < 5; ++i) {
            // Starts straight up, as row 0 is the top, and steps by 72 degrees; the first petal is
            // centred at (128, 66).
            const float angle = -std::numbers::pi_v<float> / 2 + i * 2 * std::numbers::pi_v<float> / 5;
            const eng::Vec2 at{kCentre + std::cos(angle) * 62, kCentre + std::sin(angle) * 62};
            if (pass == 0)
                paintDisc(*image, at, 56, outline);
            else if (pass == 1)
                paintDisc(*image, at, 49, petal);
            else
                paintDisc(*image, at + eng::Vec2{-12, -14}, 16, gloss.withAlpha(0.7f));
        }
    // Painted after the petals to cover their inner ends; radii 40 and 33 leave a rim of 7 pixels.
    paintDisc(*image, {kCentre, kCentre}, 40, heartRim);
    paintDisc(*image, {kCentre, kCentre}, 33, heart);
    paintDisc(*image, {kCentre - 10, kCentre - 11}, 10, eng::Color::white().withAlpha(0.55f));
    image->touch();
    sprite = spriteOf(image);
    return sprite;
}

}  // namespace services::adart
