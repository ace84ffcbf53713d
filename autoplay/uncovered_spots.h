#pragma once
// Where a scratch surface still wants the brush: the centres of the cells of its picture that have
// texels left to work (still showing on an Erase surface, still bare on a Restore surface that is
// being painted), as world points in row-by-row snake order (the way a person sweeps a surface).
#include <vector>

#include "engine/core/math.h"

namespace eng {
class ScratchSurface;
}

namespace glowcare::autoplay {

/// The size in world units of the brush the surface prints.
eng::Vec2 brushFootprint(const eng::ScratchSurface& surface);
/// Cells `cell` world units across; a cell counts when more than `minShare` of its sampled texels
/// are still to be worked.
std::vector<eng::Vec3> uncoveredSpots(const eng::ScratchSurface& surface, float cell, float minShare = 0.02f);

}  // namespace glowcare::autoplay
