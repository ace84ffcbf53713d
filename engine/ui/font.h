#pragma once
// A TrueType font file: metrics for laying text out and glyph bitmaps for the atlases. Sizes are
// pixels per em in reference pixels.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng::ui {

class GlyphAtlas;

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;                // offset of the bitmap from the pen on the baseline (y down)
    std::vector<unsigned char> coverage;  // width * height, row-major
};

struct LineMetrics {
    float ascent = 0;   // above the baseline
    float descent = 0;  // below the baseline (positive)
    float lineGap = 0;
    float lineHeight() const { return ascent + descent + lineGap; }
};

class Font {
public:
    /// Reads and checks a .ttf/.otf file; nullptr with `error` set when it is missing or not a font.
    static std::shared_ptr<Font> loadFile(const std::string& path, std::string* error = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    /// The glyph of a character (0, the missing-glyph box, when the font has none).
    int glyphIndex(char32_t codepoint) const;
    float advance(int glyph, float size) const;
    float kerning(int left, int right, float size) const;
    LineMetrics lineMetrics(float size) const;
    GlyphBitmap rasterise(int glyph, float size) const;

    /// The glyph cache of one pixel size.
    GlyphAtlas& atlas(int pixelSize);

private:
    Font();
    struct Face;
    std::unique_ptr<Face> face_;
    std::string path_;
    std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace eng::ui
