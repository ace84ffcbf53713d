#pragma once
#include "engine/core/math.h"

namespace eng {

/// What a pointer handler is told; positions in reference screen pixels (1080x1920, origin top-left).
struct PointerEventData {
    Vec2 screenPosition;
    Vec2 pressScreenPosition;
    Vec2 delta;  // since the previous pointer event of this press
};

}  // namespace eng
