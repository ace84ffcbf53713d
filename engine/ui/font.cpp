/*
 * Wraps stb_truetype around one font file held in memory. loadFile creates the Font; glyph indexes
 * from glyphIndex then feed the metric and bitmap calls, which all scale by the em size so that
 * layout and bitmaps agree. atlas() keeps one glyph cache per pixel size, and that cache calls
 * back into rasterise.
 */
#include "engine/ui/font.h"

#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/ui/glyph_atlas.h"

namespace eng::ui {

// info points into bytes after stbtt_InitFont, so the buffer must not change or move while the
// font is in use.
struct Font::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

Font::Font() : face_(std::make_unique<Face>()) {}
// Defined here because unique_ptr needs the complete Face and GlyphAtlas types to delete them.
Font::~Font() = default;

std::shared_ptr<Font> Font::loadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read font file " + path;
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->path_ = path;
    font->face_->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto& bytes = font->face_->bytes;
    // An empty file is turned away before stb reads from it; index 0 picks the first font of a
    // collection.
    int offset = bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&font->face_->info, bytes.data(), offset)) {
        if (error) *error = "not a TrueType font: " + path;
        return nullptr;
    }
    return font;
}

int Font::glyphIndex(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
}

float Font::advance(int glyph, float size) const {
    int advanceWidth = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face_->info, glyph, &advanceWidth, &bearing);
    // Turns font units into pixels: with 2048 units per em at size 32 the scale is 1/64, so an
    // advance of 1024 becomes 16.
    return static_cast<float>(advanceWidth) * stbtt_ScaleForMappingEmToPixels(&face_->info, size);
}

float Font::kerning(int left, int right, float size) const {
    if (!face_->info.kern && !face_->info.gpos) return 0;
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&face_->info, left, right)) *
           stbtt_ScaleForMappingEmToPixels(&face_->info, size);
}

LineMetrics Font::lineMetrics(float size) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    float s = stbtt_ScaleForMappingEmToPixels(&face_->info, size);
    // stb reports descent as negative below the baseline, while LineMetrics holds it as positive.
    return {static_cast<float>(ascent) * s, static_cast<float>(-descent) * s, static_cast<float>(gap) * s};
}

GlyphBitmap Font::rasterise(int glyph, float size) const {
    GlyphBitmap out;
    float s = stbtt_ScaleForMappingEmToPixels(&face_->info, size);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face_->info, glyph, s, s, &x0, &y0, &x1, &y1);
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.left = x0;
    out.top = y0;
    // A glyph without ink, such as a space, has an empty box and yields a zeroed bitmap.
    if (out.width <= 0 || out.height <= 0) return GlyphBitmap{};
    out.coverage.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    stbtt_MakeGlyphBitmap(&face_->info, out.coverage.data(), out.width, out.height, out.width, s, s, glyph);
    return out;
}

GlyphAtlas& Font::atlas(int pixelSize) {
    auto& slot = atlases_[pixelSize];
    if (!slot) slot = std::make_unique<GlyphAtlas>(*this, pixelSize);
    return *slot;
}

}  // namespace eng::ui
