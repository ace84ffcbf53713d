/*
 * Resamples a picture by blending, for each output pixel, the four source pixels round its mapped
 * centre.
 */
#include "engine/render/image_resize.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Negative sizes count as zero, and an empty target returns before the divisions. An empty source
// gives a zero-filled picture of the requested size.
Image resizeBilinear(const Image& source, int width, int height) {
    Image out(std::max(0, width), std::max(0, height));
    if (source.empty() || out.empty()) return out;
    float sx = static_cast<float>(source.width()) / static_cast<float>(width);
    float sy = static_cast<float>(source.height()) / static_cast<float>(height);
    int maxX = source.width() - 1, maxY = source.height() - 1;
    for (int y = 0; y < height; ++y) {
        // Pixel centres map onto pixel centres.
        float fy = std::clamp((static_cast<float>(y) + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(maxY));
        // Halving a width of 4 gives sx 2, so output 0 maps to 0.5 and mixes source pixels 0 and 1
        // equally. On the last row or column both neighbours are the same pixel, so nothing is
        // read past the edge.
        int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, maxY);
        float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            float fx = std::clamp((static_cast<float>(x) + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(maxX));
            int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, maxX);
            float tx = fx - static_cast<float>(x0);
            const std::uint8_t* a = source.pixel(x0, y0);
            const std::uint8_t* b = source.pixel(x1, y0);
            const std::uint8_t* c = source.pixel(x0, y1);
            const std::uint8_t* d = source.pixel(x1, y1);
            std::uint8_t* o = out.pixel(x, y);
            for (int k = 0; k < 4; ++k) {
                float top = a[k] + (b[k] - a[k]) * tx, bottom = c[k] + (d[k] - c[k]) * tx;
                // Adding 0.5 makes the cast round to the nearest value instead of down.
                o[k] = static_cast<std::uint8_t>(top + (bottom - top) * ty + 0.5f);
            }
        }
    }
    return out;
}

}  // namespace eng
