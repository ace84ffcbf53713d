#pragma once
// The geometry of a page turned back flat over itself: a rectangle whose corner has been lifted and
// laid down at another point. The fold line is the perpendicular bisector of the corner and that
// point; the corner's side of it is mirrored across the line and shows its back.
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct FoldVertex {
    Vec2 position;  // local units
    Vec2 uv;
    float depth = 0;  // distance from the fold line (shading of the turned part)
};

struct PageFold {
    std::vector<FoldVertex> flat;    // convex polygon still lying as it was
    std::vector<FoldVertex> turned;  // convex polygon turned over, already mirrored
    float turnedFraction = 0;        // area turned over / whole area
};

/// The four corners of a page in local units with their uvs, counter-clockwise from bottom-left.
struct PageQuad {
    FoldVertex corners[4];
    float area() const;
};

/// Folds `page` so that the point `grabbed` (usually a corner) lands on `to`. Pulled away from the
/// page, it stays flat.
PageFold foldPage(const PageQuad& page, Vec2 grabbed, Vec2 to);

/// Where `to` must be, along the direction from `grabbed`, for the whole page to be turned over.
Vec2 fullTurnPoint(const PageQuad& page, Vec2 grabbed, Vec2 towards);

}  // namespace eng
