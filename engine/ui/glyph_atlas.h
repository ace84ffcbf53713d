#pragma once
// The glyphs of one font at one pixel size, rasterised on first use into one image (white, with
// coverage in alpha, so vertex colours tint them). The image grows in place when it fills up and
// is touch()ed whenever its pixels change, so backends upload it again.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace eng::ui {

class Font;

struct AtlasGlyph {
    Rect pixels;  // region of the atlas image
    Vec2 offset;  // from the pen on the baseline to the region's top-left (y down)
    bool blank() const { return pixels.w <= 0 || pixels.h <= 0; }
};

class GlyphAtlas {
public:
    GlyphAtlas(const Font& font, int pixelSize);

    /// A glyph's bitmap; with `outline` > 0, the glyph grown by that many pixels with a soft edge
    /// (drawn under the glyph for an outlined text).
    const AtlasGlyph& glyph(int glyphIndex, int outline = 0);
    const std::shared_ptr<eng::Image>& image() const { return image_; }

    static constexpr int kWidth = 512;
    static constexpr int kMaxHeight = 4096;

private:
    AtlasGlyph add(int glyphIndex, int outline);
    bool reserve(int w, int h, int& x, int& y);
    bool grow();

    const Font& font_;
    int pixelSize_;
    std::shared_ptr<eng::Image> image_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    int penX_ = 1, penY_ = 1, shelfHeight_ = 0;
    bool fullReported_ = false;
};

}  // namespace eng::ui
