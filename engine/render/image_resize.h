#pragma once
#include "engine/render/image.h"

namespace eng {

/// A bilinear resample of `source` to width x height (screenshots of frames of another size).
Image resizeBilinear(const Image& source, int width, int height);

}  // namespace eng
