#pragma once
// The mask over a covering sprite: one visibility per texel of the sprite's region (255 shows,
// 0 erased) and the masked picture the sprite renderer draws (original alpha x visibility).
//
// The erased amount is kept as a running sum, so a brush print costs in proportion to the brush,
// not the mask. Only texels where the original sprite is not transparent count: a layer shaped
// like a beard is fully erased when the beard is gone; transparent texels stay at 255.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scratch/brush_shape.h"
#include "engine/scratch/scratch_mode.h"

namespace eng {

/// The picture a mask draws, remembering the sprite it was copied from (so a copied object, whose
/// renderer shares this sprite, masks the original again and not the erased copy).
class MaskedSprite : public Sprite {
public:
    using Sprite::Sprite;
    std::shared_ptr<Sprite> original;
};

class ScratchMask {
public:
    /// What the brush does. The surface sets it from its own mode; the game may set either.
    ScratchMode mode = ScratchMode::Erase;

    /// Masks a copy of the sprite's region (of its original, for a masked sprite); the mask starts
    /// clear (the whole picture shows). False when there is no picture: the mask then stays empty
    /// and ignores every call.
    bool init(std::shared_ptr<Sprite> cover);
    bool ready() const { return !visible_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }

    /// Every texel erased: the picture disappears at once.
    void fillInstantly();
    /// Every texel visible: the picture shows whole at once.
    void clearInstantly();

    /// One print of `print` (already at mask resolution) centred at `centre`, in texels from the
    /// top-left corner. True when a texel changed.
    bool stamp(const BrushShape& print, Vec2 centre);
    /// Prints from `from` (printed before) to `to`, closely enough spaced to leave an unbroken trail;
    /// prints once at `to` when the two are the same.
    bool stroke(const BrushShape& print, Vec2 from, Vec2 to);

    /// The erased fraction 0..1 from the running sum.
    float erasedFraction() const;
    /// The same fraction counted again over every texel (what the running sum saves).
    float recountErasedFraction() const;
    std::uint8_t visibility(int x, int y) const { return visible_[index(x, y)]; }

    /// The masked picture, with the original sprite's pivot, size and borders.
    const std::shared_ptr<MaskedSprite>& maskedSprite() const { return masked_; }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    bool counts(std::size_t texel) const { return everyTexelCounts_ || coverAlpha_[texel] != 0; }
    double countedAmount() const { return 255.0 * static_cast<double>(countedTexels_); }
    /// Writes the masked alpha of texels [x0, x1) of row y into the picture.
    void paintRow(int y, int x0, int x1);
    void paintAll();

    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> coverAlpha_;  // the original sprite's alpha
    std::vector<std::uint8_t> visible_;
    bool everyTexelCounts_ = false;
    std::uint64_t countedTexels_ = 0;
    std::uint64_t erased_ = 0;  // sum of (255 - visibility) over counted texels
    std::shared_ptr<Image> picture_;
    std::shared_ptr<MaskedSprite> masked_;
};

}  // namespace eng
