/*
 * Turns the state of a scratch mask into world points for a finger to visit. The mask is divided
 * into cells sized by the surface's scale in the world, each cell is sampled, and one with enough
 * work left yields its centre. Nothing is kept between calls, so a caller must ask again after a
 * stroke to see its effect.
 */
#include "autoplay/uncovered_spots.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/scratch/scratch_surface.h"

namespace glowcare::autoplay {
namespace {

constexpr int kSampleStride = 2;     // texels between samples inside a cell
constexpr std::uint8_t kShows = 64;  // the mask visibility above which a texel still shows

}  // namespace

eng::Vec2 brushFootprint(const eng::ScratchSurface& surface) {
    eng::Vec2 shape = surface.eraseTexture && surface.eraseTexture->image
                          ? surface.eraseTexture->worldSize()
                          : eng::Vec2{eng::ScratchSurface::kDefaultBrushSize, eng::ScratchSurface::kDefaultBrushSize};
    // A mirrored brush has a negative scale, and the absolute value keeps its size positive.
    return {shape.x * std::fabs(surface.brushScale.x), shape.y * std::fabs(surface.brushScale.y)};
}

std::vector<eng::Vec3> uncoveredSpots(const eng::ScratchSurface& surface, float cell, float minShare) {
    std::vector<eng::Vec3> spots;
    const eng::ScratchMask& mask = surface.mask();
    const auto& sprite = mask.maskedSprite();
    // An empty list can thus mean a mask that is not ready as well as a finished surface.
    if (!sprite || !mask.ready() || !sprite->original || !sprite->original->image) return spots;
    // Faint texels of the cover (a soft edge) count towards the progress like solid ones.
    const eng::Sprite& cover = *sprite->original;
    auto counts = [&](int x, int y) {
        // The sprite may be a part of a larger image, so mask coordinates are shifted by its rect
        // before the alpha is read.
        return cover.image->pixel(static_cast<int>(cover.rect.x) + x, static_cast<int>(cover.rect.y) + y)[3] != 0;
    };
    const eng::Vec2 size = sprite->worldSize();
    const eng::Vec3 scale = surface.transform()->lossyScale();
    const int w = mask.width(), h = mask.height();
    // Painting covers what is still bare; erasing clears what still shows.
    const bool painting = mask.mode == eng::ScratchMode::Restore;
    // The comparison flips with the mode: a visibility of 200 is work when erasing and done when
    // painting, and 10 is the reverse.
    auto toWork = [&](int x, int y) { return (mask.visibility(x, y) > kShows) != painting && counts(x, y); };
    // A 0.5 cell on a sprite 2 units wide with a 256-texel mask spans 64 texels. The lower bounds
    // prevent a division by zero and a step of zero.
    const int cellX =
        std::max(2, static_cast<int>(cell / std::max(1e-4f, size.x * std::fabs(scale.x)) * static_cast<float>(w)));
    const int cellY =
        std::max(2, static_cast<int>(cell / std::max(1e-4f, size.y * std::fabs(scale.y)) * static_cast<float>(h)));
    int row = 0;
    for (int y0 = 0; y0 < h; y0 += cellY, ++row) {
        std::vector<eng::Vec3> line;
        for (int x0 = 0; x0 < w; x0 += cellX) {
            int left = 0, sampled = 0;
            for (int y = y0; y < std::min(h, y0 + cellY); y += kSampleStride)
                for (int x = x0; x < std::min(w, x0 + cellX); x += kSampleStride) {
                    ++sampled;
                    left += toWork(x, y) ? 1 : 0;
                }
            // A full 64 by 64 cell has 1024 samples, so at the default share 20 left are ignored
            // and 21 count.
            if (sampled == 0 || static_cast<float>(left) <= minShare * static_cast<float>(sampled)) continue;
            // Cells at the edge may be cut short, so the centre uses their real width: 36 texels
            // from 64 in a 100-wide mask gives 0.82.
            float u =
                (static_cast<float>(x0) + 0.5f * static_cast<float>(std::min(cellX, w - x0))) / static_cast<float>(w);
            // Mask rows run downwards while local y runs upwards, hence the flip.
            float v = 1.0f - (static_cast<float>(y0) + 0.5f * static_cast<float>(std::min(cellY, h - y0))) /
                                 static_cast<float>(h);
            eng::Vec3 local{(u - sprite->pivot.x) * size.x, (v - sprite->pivot.y) * size.y, 0};
            line.push_back(surface.transform()->TransformPoint(local));
        }
        if (row % 2 == 1) std::reverse(line.begin(), line.end());
        spots.insert(spots.end(), line.begin(), line.end());
    }
    return spots;
}

}  // namespace glowcare::autoplay
