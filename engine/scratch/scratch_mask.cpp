/*
 * Keeps a visibility value per texel of a sprite and writes the alpha that results into a private
 * copy of its picture. init must succeed first, since it makes the copy and saves the original
 * alpha. Prints then run row by row: the visibility changes, the row reports by how much, the
 * running sum follows, and the touched texels are repainted. Strokes are a series of prints, while
 * fill and clear set the whole mask and the sum directly.
 */
#include "engine/scratch/scratch_mask.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

// A trail longer than this many prints (a brush point that jumped across the screen) is cut short.
constexpr int kMaxPrintsPerStroke = 4096;
// The alpha byte of an RGBA pixel read as one 32-bit word.
constexpr int kAlphaShift = std::endian::native == std::endian::little ? 24 : 0;
constexpr std::uint32_t kColourBits = ~(std::uint32_t{0xFF} << kAlphaShift);

// The rows of a print are plain loops over separate arrays, which the compiler turns into vector code.

// Transparent texels of the cover never go below 255, so they never count as erased.
template <bool EveryTexelCounts>
std::uint32_t eraseRow(std::uint8_t* __restrict v, const std::uint8_t* __restrict strength,
                       const std::uint8_t* __restrict cover, int n) {
    // The sum of the drops in this row. It cannot go negative, because a texel that does not count
    // already stands at 255 and is held there.
    std::uint32_t delta = 0;
    for (int i = 0; i < n; ++i) {
        std::uint8_t old = v[i];
        std::uint8_t lowest = EveryTexelCounts || cover[i] != 0 ? 0 : 255;
        // The brush sets a ceiling instead of subtracting, so overlapping prints do not add up.
        // Strength 100 takes 255 down to 155, and a second print of 100 leaves 155 and adds
        // nothing to the delta.
        std::uint8_t now = std::max(std::min<std::uint8_t>(old, 255 - strength[i]), lowest);
        delta += static_cast<std::uint32_t>(old - now);
        v[i] = now;
    }
    return delta;
}

// The mirror of eraseRow: strength is a floor under the visibility. It needs no cover test, as
// transparent texels are already at 255 and cannot rise, so they add nothing to the delta.
std::uint32_t restoreRow(std::uint8_t* __restrict v, const std::uint8_t* __restrict strength, int n) {
    std::uint32_t delta = 0;
    for (int i = 0; i < n; ++i) {
        std::uint8_t old = v[i];
        std::uint8_t now = std::max(old, strength[i]);
        delta += static_cast<std::uint32_t>(now - old);
        v[i] = now;
    }
    return delta;
}

/// cover x visibility / 255, rounded, in 16-bit steps only.
inline std::uint16_t maskedAlpha(std::uint8_t cover, std::uint8_t visibility) {
    // The largest value, 255 x 255 + 128 = 65153, still fits 16 bits. For cover 200 and visibility
    // 128, t is 25728, t >> 8 is 100, and 25828 >> 8 gives 100, the rounded quotient.
    std::uint16_t t = static_cast<std::uint16_t>(cover * visibility + 128);
    return static_cast<std::uint16_t>((t + (t >> 8)) >> 8);
}

void paintSpan(std::uint8_t* __restrict px, const std::uint8_t* __restrict cover, const std::uint8_t* __restrict v,
               int n) {
    for (int i = 0; i < n; ++i) {
        std::uint32_t word;
        std::memcpy(&word, px + 4 * i, 4);
        // The new alpha comes from the saved original, not from the alpha now in the picture.
        // Repainting therefore never compounds, and a restored texel gets its first alpha back
        // exactly. The colour bits stay as they were, even at alpha 0.
        word = (word & kColourBits) | (static_cast<std::uint32_t>(maskedAlpha(cover[i], v[i])) << kAlphaShift);
        std::memcpy(px + 4 * i, &word, 4);
    }
}

}  // namespace

bool ScratchMask::init(std::shared_ptr<Sprite> given) {
    // The old state goes first, so that a return of false below leaves the mask not ready. The
    // sprite passed in may be this mask's own masked one; the parameter holds a share of it, which
    // keeps it alive through the reset.
    width_ = height_ = 0;
    coverAlpha_.clear();
    visible_.clear();
    countedTexels_ = erased_ = 0;
    everyTexelCounts_ = false;
    picture_.reset();
    masked_.reset();
    // For a sprite that is already masked, the work starts from the one it was made from.
    // Otherwise erased alpha would be taken as the original alpha and could not be restored.
    auto* masked = dynamic_cast<MaskedSprite*>(given.get());
    std::shared_ptr<Sprite> original = masked ? masked->original : given;
    if (!original || !original->image || original->image->empty()) return false;
    const Sprite& cover = *original;

    const Image& src = *cover.image;
    const auto [x0, y0, w, h] = cover.pixelRegion();
    if (w == 0 || h == 0) return false;

    width_ = w;
    height_ = h;
    picture_ = std::make_shared<Image>(w, h);
    const std::size_t texels = static_cast<std::size_t>(w) * h;
    coverAlpha_.resize(texels);
    visible_.assign(texels, 255);
    for (int y = 0; y < h; ++y) {
        // Only the sprite's region is copied, so texel (0, 0) of the mask is the region's corner,
        // not the image's. Rows are copied as four bytes per pixel.
        std::memcpy(picture_->pixel(0, y), src.pixel(x0, y0 + y), static_cast<std::size_t>(w) * 4);
        for (int x = 0; x < w; ++x) coverAlpha_[index(x, y)] = picture_->pixel(x, y)[3];
    }
    countedTexels_ = static_cast<std::uint64_t>(
        std::count_if(coverAlpha_.begin(), coverAlpha_.end(), [](std::uint8_t a) { return a != 0; }));
    // A cover drawn fully transparent still needs a fraction that a fill brings to 1.
    everyTexelCounts_ = countedTexels_ == 0;
    // Keeps the divisor of the fraction above zero, and matches counts(), which now accepts all
    // texels.
    if (everyTexelCounts_) countedTexels_ = texels;

    masked_ = std::make_shared<MaskedSprite>(picture_, cover.pixelsPerUnit);
    masked_->original = original;
    masked_->setResourcePath(cover.resourcePath());
    masked_->pivot = cover.pivot;
    std::copy(std::begin(cover.border), std::end(cover.border), std::begin(masked_->border));
    return true;
}

void ScratchMask::fillInstantly() {
    if (!ready()) return;
    for (std::size_t i = 0; i < visible_.size(); ++i) visible_[i] = counts(i) ? 0 : 255;
    // A counted texel contributes 255 when erased, so the sum is known without a scan.
    erased_ = 255 * countedTexels_;
    paintAll();
}

void ScratchMask::clearInstantly() {
    if (!ready()) return;
    std::fill(visible_.begin(), visible_.end(), 255);
    erased_ = 0;
    paintAll();
}

bool ScratchMask::stamp(const BrushShape& print, Vec2 centre) {
    if (!ready() || print.empty()) return false;
    // Rounds the print's corner to the nearest texel: width 4 centred at 10.3 gives floor(8.8), so
    // it covers columns 8 to 11. floor also keeps the rounding even for corners left of the mask,
    // where a plain cast would round towards zero.
    const int left = static_cast<int>(std::floor(centre.x - print.width() * 0.5f + 0.5f));
    const int top = static_cast<int>(std::floor(centre.y - print.height() * 0.5f + 0.5f));
    const int y0 = std::max(top, 0), y1 = std::min(top + print.height(), height_);
    if (y0 >= y1 || left >= width_ || left + print.width() <= 0) return false;

    const bool erase = mode == ScratchMode::Erase;
    bool changed = false;
    for (int y = y0; y < y1; ++y) {
        const BrushShape::Span span = print.span(y - top);
        // Clips the row's span to the mask. With left at -3 and a span of 1 to 8, a is 0 and b is
        // 5, and the strengths are read from brush column 3 onwards.
        const int a = std::max(left + span.begin, 0), b = std::min(left + span.end, width_);
        if (a >= b) continue;
        const std::uint8_t* strength = print.row(y - top) + (a - left);
        std::uint8_t* v = visible_.data() + index(a, y);
        const std::uint8_t* cover = coverAlpha_.data() + index(a, y);
        std::uint32_t delta = !erase              ? restoreRow(v, strength, b - a)
                              : everyTexelCounts_ ? eraseRow<true>(v, strength, cover, b - a)
                                                  : eraseRow<false>(v, strength, cover, b - a);
        // A row whose visibility did not move needs no repaint and does not count as a change.
        if (delta == 0) continue;
        if (erase)
            erased_ += delta;
        else
            erased_ -= delta;
        paintRow(y, a, b);
        changed = true;
    }
    if (changed) picture_->touch();
    return changed;
}

bool ScratchMask::stroke(const BrushShape& print, Vec2 from, Vec2 to) {
    if (!ready() || print.empty()) return false;
    const float halfW = print.width() * 0.5f, halfH = print.height() * 0.5f;
    // Drops a trail whose whole bounding box, widened by half a brush, misses the mask. Without
    // this a distant stroke would still go through all its prints.
    if (std::max(from.x, to.x) + halfW < 0 || std::min(from.x, to.x) - halfW > width_ ||
        std::max(from.y, to.y) + halfH < 0 || std::min(from.y, to.y) - halfH > height_)
        return false;
    // A quarter of the brush between prints keeps even a soft-rimmed trail unbroken.
    const float spacing = std::max(1.0f, std::min(print.width(), print.height()) * 0.25f);
    const Vec2 d = to - from;
    // At least one print: a brush held still still works where it rests.
    const int prints = std::clamp(static_cast<int>(std::ceil(d.length() / spacing)), 1, kMaxPrintsPerStroke);
    bool changed = false;
    // Starts at 1 because the start point was printed before. The |= runs stamp for each step,
    // even after an earlier one reported a change.
    for (int i = 1; i <= prints; ++i) changed |= stamp(print, from + d * (static_cast<float>(i) / prints));
    return changed;
}

float ScratchMask::erasedFraction() const {
    if (!ready()) return 0.0f;
    // The division is done in double, since a large sum of texels would lose whole units in a
    // float. With 100 counted texels and 50 of them gone, 12750 / 25500 gives 0.5.
    return static_cast<float>(static_cast<double>(erased_) / countedAmount());
}

float ScratchMask::recountErasedFraction() const {
    if (!ready()) return 0.0f;
    std::uint64_t erased = 0;
    for (std::size_t i = 0; i < visible_.size(); ++i)
        erased += counts(i) ? static_cast<std::uint64_t>(255 - visible_[i]) : 0;
    return static_cast<float>(static_cast<double>(erased) / countedAmount());
}

void ScratchMask::paintRow(int y, int x0, int x1) {
    paintSpan(picture_->pixel(x0, y), coverAlpha_.data() + index(x0, y), visible_.data() + index(x0, y), x1 - x0);
}

void ScratchMask::paintAll() {
    for (int y = 0; y < height_; ++y) paintRow(y, 0, width_);
    picture_->touch();
}

}  // namespace eng
