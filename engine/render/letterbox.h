#pragma once
// Where the 1080x1920 reference picture lands on a target of another shape: scaled to fit, centred,
// with bars on the two sides that are too long.
#include "engine/core/math.h"

namespace eng {

struct Letterbox {
    Rect content;     // the picture's area in target pixels (whole pixels)
    float scale = 1;  // target pixels per reference pixel

    static Letterbox fit(int targetWidth, int targetHeight);

    Vec2 toReference(Vec2 target) const;
    Vec2 toTarget(Vec2 reference) const;
};

}  // namespace eng
