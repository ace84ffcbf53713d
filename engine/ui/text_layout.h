#pragma once
// Lays a text out in a box: UTF-8 decoding, explicit line breaks, word wrapping, nine-way alignment
// and best-fit sizing. Pure metrics: nothing is rasterised here.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/named_enum_codec.h"

namespace eng::ui {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<const char*, 9> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                      "LowerLeft",  "LowerCenter",  "LowerRight"};
};

struct TextLayoutOptions {
    float size = 40;              // pixels per em
    float width = 0, height = 0;  // the box
    bool wrap = true;             // break lines at spaces to stay inside the box's width
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;  // multiple of the font's line height
};

struct LaidGlyph {
    int glyph = 0;
    Vec2 pen;  // on the baseline, relative to the box's top-left
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;  // visible glyphs only (no spaces)
    std::vector<float> lineWidths;
    std::vector<float> lineStarts;  // x of each line's left end
    float width = 0;                // of the widest line
    float height = 0;               // from the first line's top to the last line's bottom
    float top = 0;                  // y of the first line's top
    bool wordsBroken = false;       // a word wider than the box had to be split
    bool fits(const TextLayoutOptions& o) const;
};

std::u32string decodeUtf8(const std::string& text);
TextLayout layoutText(const Font& font, const std::string& text, const TextLayoutOptions& options);
/// The largest whole size in [minSize, maxSize] whose layout fits the box (minSize when none does).
int bestFitSize(const Font& font, const std::string& text, TextLayoutOptions options, int minSize, int maxSize);

}  // namespace eng::ui

namespace eng {
template <>
struct FieldCodec<ui::TextAnchor> : ui::NamedEnumCodec<ui::TextAnchor> {};
}  // namespace eng
