#pragma once
// A region of an image with a pivot and a size in world units. Loaded from "art/group/name": the PNG
// that the content build made, plus the optional "name.sprite.json" sidecar
// ({"version":1, "pivot":[0.5,0.5], "pixelsPerUnit":100, "border":[l,t,r,b]}; the sidecar's pivot is
// measured from the image's top-left, y down).
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/data/codecs.h"
#include "engine/render/image.h"

namespace eng {

class Resources;

/// A block of an image's pixels, origin top-left.
struct PixelRegion {
    int x = 0, y = 0, w = 0, h = 0;
};

class Sprite : public Asset {
public:
    Sprite() = default;
    /// The whole image, pivot at the centre.
    explicit Sprite(std::shared_ptr<Image> image, float pixelsPerUnit = 100.0f);

    static std::shared_ptr<Sprite> loadAsset(Resources& resources, const std::string& path);
    /// The sprite of `path` from its already decoded picture: the sidecar is read and applied.
    static std::shared_ptr<Sprite> fromImage(Resources& resources, const std::string& path,
                                             std::shared_ptr<Image> image);

    std::shared_ptr<Image> image;
    Rect rect;               // pixels of `image`, origin top-left
    Vec2 pivot{0.5f, 0.5f};  // 0..1 of the rect, origin bottom-left
    float pixelsPerUnit = 100.0f;
    float border[4] = {0, 0, 0, 0};  // nine-slice insets in pixels: left, top, right, bottom

    /// Size in world units.
    Vec2 worldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    /// Where the rect lies in the sprite's own space, world units, the pivot at the origin: x, y is
    /// the bottom-left corner.
    Rect localRect() const {
        Vec2 size = worldSize();
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    /// The rect in texture coordinates (0..1 across the image, origin top-left); needs the image.
    Rect uvRect() const {
        float iw = static_cast<float>(image->width()), ih = static_cast<float>(image->height());
        return {rect.x / iw, rect.y / ih, rect.w / iw, rect.h / ih};
    }
    /// The rect in whole pixels, clipped to the image; empty without one.
    PixelRegion pixelRegion() const;
    bool sliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

}  // namespace eng
