/*
 * Builds grids of brush strengths and measures where each row's useful texels lie. The two
 * factories take the strengths from a sprite's alpha channel or from a computed soft disc, and
 * both finish in the main constructor, as resized does, so the row spans match the strengths they
 * were measured from. A shape without size is the common answer to missing pictures and bad sizes.
 */
#include "engine/scratch/brush_shape.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/render/sprite.h"

namespace eng {

BrushShape::BrushShape(int width, int height, std::vector<std::uint8_t> strength)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), strength_(std::move(strength)) {
    // The strengths must hold exactly width times height bytes, row after row, because row() finds
    // a line by multiplication alone.
    assert(strength_.size() == static_cast<std::size_t>(width_) * height_);
    spans_.resize(static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* r = row(y);
        // Trims zeros from both ends, so 0 0 9 0 gives the span 2 to 3. Zeros between two non-zero
        // texels stay inside the span. A row of zeros ends with begin equal to end, which a print
        // skips.
        int begin = 0, end = width_;
        while (begin < end && r[begin] == 0) ++begin;
        while (end > begin && r[end - 1] == 0) --end;
        spans_[static_cast<std::size_t>(y)] = {begin, end};
    }
}

BrushShape BrushShape::fromSprite(const Sprite& sprite) {
    if (!sprite.image || sprite.image->empty()) return {};
    const Image& img = *sprite.image;
    const auto [x0, y0, w, h] = sprite.pixelRegion();
    std::vector<std::uint8_t> strength(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) strength[static_cast<std::size_t>(y) * w + x] = img.pixel(x0 + x, y0 + y)[3];
    return BrushShape(w, h, std::move(strength));
}

BrushShape BrushShape::disc(int diameter) {
    int d = std::max(diameter, 1);
    float radius = d * 0.5f;
    // The outer fifth of the radius fades out, so strokes have soft edges.
    float rim = std::max(radius * 0.2f, 1.0f);
    std::vector<std::uint8_t> strength(static_cast<std::size_t>(d) * d);
    for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) {
            float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
            // Full strength up to one rim inside the edge, then a linear fall to 0 at the radius.
            // With 64 texels the radius is 32 and the rim 6.4, so fading starts 25.6 from the
            // centre.
            float t = std::clamp((radius - std::sqrt(dx * dx + dy * dy)) / rim, 0.0f, 1.0f);
            strength[static_cast<std::size_t>(y) * d + x] = static_cast<std::uint8_t>(std::lround(t * 255.0f));
        }
    return BrushShape(d, d, std::move(strength));
}

BrushShape BrushShape::resized(int width, int height) const {
    if (empty() || width <= 0 || height <= 0) return {};
    if (width == width_ && height == height_) return *this;
    // The source column of each target column is worked out once and reused for all rows. Sampling
    // at texel centres, a width of 4 shrunk to 2 reads columns 1 and 3.
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[static_cast<std::size_t>(x)] = std::min(static_cast<int>((x + 0.5f) * width_ / width), width_ - 1);
    std::vector<std::uint8_t> strength(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* src = row(std::min(static_cast<int>((y + 0.5f) * height_ / height), height_ - 1));
        std::uint8_t* dst = strength.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) dst[x] = src[columns[static_cast<std::size_t>(x)]];
    }
    return BrushShape(width, height, std::move(strength));
}

}  // namespace eng
