#pragma once
#include <algorithm>
#include <span>

#include "engine/core/math.h"

namespace eng {

/// The axis-aligned rectangle round `points`, grown by `margin` on every side; empty for none.
inline Rect boundsOf(std::span<const Vec2> points, float margin = 0) {
    if (points.empty()) return {};
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (Vec2 p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
}

}  // namespace eng
