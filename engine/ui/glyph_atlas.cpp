/*
 * Rasterises glyphs on demand and packs them into one growing image in horizontal shelves. glyph()
 * looks up a glyph and outline pair; on a miss add() rasterises it, dilates it for an outline,
 * reserves room and copies the coverage into the alpha channel. Placed regions never move, so
 * cached rectangles outlive growth.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/ui/font.h"

namespace eng::ui {
namespace {

constexpr int kPadding = 2;  // keeps bilinear sampling from bleeding into the neighbours

// The glyph's coverage spread by `radius` pixels, fading out over one more pixel.
GlyphBitmap dilate(const GlyphBitmap& in, int radius) {
    // The extra pixel holds the soft edge, and shifting left and top by pad keeps the result
    // centred on the glyph: radius 2 turns 10x12 into 16x18.
    const int pad = radius + 1;
    GlyphBitmap out;
    out.width = in.width + 2 * pad;
    out.height = in.height + 2 * pad;
    out.left = in.left - pad;
    out.top = in.top - pad;
    out.coverage.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> kernel;
    for (int dy = -pad; dy <= pad; ++dy)
        for (int dx = -pad; dx <= pad; ++dx) {
            // Full weight up to the radius, then a linear fall to zero: with radius 2, offset (2,
            // 1) at distance 2.24 weighs 0.76, and distance 3 is dropped.
            float w = clamp01(static_cast<float>(radius) + 1.0f - std::sqrt(static_cast<float>(dx * dx + dy * dy)));
            if (w > 0) kernel.push_back({dx, dy, w});
        }
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            float best = 0;
            for (const Tap& t : kernel) {
                int sx = x - pad + t.dx, sy = y - pad + t.dy;
                if (sx < 0 || sy < 0 || sx >= in.width || sy >= in.height) continue;
                float c = in.coverage[static_cast<std::size_t>(sy * in.width + sx)] * t.weight;
                // The strongest tap wins rather than the sum, so overlaps do not build up and the
                // value stays within a byte.
                best = std::max(best, c);
            }
            out.coverage[static_cast<std::size_t>(y * out.width + x)] = static_cast<unsigned char>(best + 0.5f);
        }
    return out;
}

std::uint64_t keyOf(int glyph, int outline) {
    // Outline in the high half, glyph in the low; going through uint32_t prevents sign extension
    // into the other half.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(outline)) << 32) | static_cast<std::uint32_t>(glyph);
}

}  // namespace

GlyphAtlas::GlyphAtlas(const Font& font, int pixelSize)
    : font_(font), pixelSize_(pixelSize), image_(std::make_shared<eng::Image>(kWidth, 256, 0xffffff00u)) {}

// Blank results, from a space or a full atlas, are cached too and not attempted again. References
// stay valid as the map grows, because unordered_map does not move its elements.
const AtlasGlyph& GlyphAtlas::glyph(int glyphIndex, int outline) {
    std::uint64_t key = keyOf(glyphIndex, std::max(0, outline));
    auto it = glyphs_.find(key);
    if (it == glyphs_.end()) it = glyphs_.emplace(key, add(glyphIndex, std::max(0, outline))).first;
    return it->second;
}

AtlasGlyph GlyphAtlas::add(int glyphIndex, int outline) {
    GlyphBitmap bitmap = font_.rasterise(glyphIndex, static_cast<float>(pixelSize_));
    if (bitmap.width <= 0 || bitmap.height <= 0) return {};
    if (outline > 0) bitmap = dilate(bitmap, outline);
    int x = 0, y = 0;
    if (!reserve(bitmap.width, bitmap.height, x, y)) return {};
    for (int row = 0; row < bitmap.height; ++row)
        for (int col = 0; col < bitmap.width; ++col)
            image_->pixel(x + col, y + row)[3] = bitmap.coverage[static_cast<std::size_t>(row * bitmap.width + col)];
    image_->touch();
    return {{static_cast<float>(x), static_cast<float>(y), static_cast<float>(bitmap.width),
             static_cast<float>(bitmap.height)},
            {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top)}};
}

bool GlyphAtlas::reserve(int w, int h, int& x, int& y) {
    if (w + 2 * kPadding > kWidth) return false;
    // Starts a new shelf under the tallest glyph of this one. With penX_ at 480, a width of 40
    // needs 522 of 512, so penX_ returns to 1 and penY_ goes from 1 past a 30-high shelf to 33.
    if (penX_ + w + kPadding > kWidth) {
        penX_ = 1;
        penY_ += shelfHeight_ + kPadding;
        shelfHeight_ = 0;
    }
    while (penY_ + h + kPadding > image_->height())
        if (!grow()) return false;
    x = penX_;
    y = penY_;
    penX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

bool GlyphAtlas::grow() {
    const int height = image_->height();
    // Height doubles from 256 up to 4096, where the next step is refused; the warning is logged
    // once per atlas.
    if (height * 2 > kMaxHeight) {
        if (!fullReported_)
            Log::warning(
                cat("glyph atlas of ", font_.path(), " at ", pixelSize_, " px is full; some characters are not drawn"));
        fullReported_ = true;
        return false;
    }
    eng::Image grown(kWidth, height * 2, 0xffffff00u);
    // The width is unchanged, so old rows keep their place and one block copy at four bytes per
    // pixel suffices.
    std::memcpy(grown.data(), image_->data(), static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(height) * 4);
    // Same image object, newer version: glyph regions stay valid and backends upload it again.
    const std::uint64_t version = image_->version();
    *image_ = std::move(grown);
    while (image_->version() <= version) image_->touch();
    return true;
}

}  // namespace eng::ui
