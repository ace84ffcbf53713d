/*
 * Turns UTF-8 text into glyph pen positions inside a box. layoutText() decodes the text, splits it
 * at newlines and passes each piece to LineBuilder, which wraps it into measured lines; a second
 * pass aligns those lines and places the glyphs. bestFitSize() repeats the whole layout at
 * different sizes and keeps the largest that fits.
 */
#include "engine/ui/text_layout.h"

#include <limits>

#include "engine/ui/font.h"

namespace eng::ui {
namespace {

constexpr float kFitSlack = 0.01f;

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Lines of one layout: the characters each holds and its width.
struct LineBuilder {
    const Font& font;
    float size;
    float maxWidth;
    std::vector<std::u32string> lines;
    std::vector<float> widths;
    bool wordsBroken = false;

    // Strings are measured whole, not summed from parts, because kerning also acts across each
    // join. The sum must follow the same steps as the pen in layoutText(), or alignment would
    // drift.
    float measure(const std::u32string& s) const {
        float w = 0;
        int prev = -1;
        for (char32_t c : s) {
            int g = font.glyphIndex(c);
            if (prev >= 0) w += font.kerning(prev, g, size);
            w += font.advance(g, size);
            prev = g;
        }
        return w;
    }
    void commit(std::u32string& line, float& width) {
        lines.push_back(line);
        widths.push_back(width);
        line.clear();
        width = 0;
    }
    // Splits a word wider than the box into pieces that fit (at least one character each).
    void placeLongWord(const std::u32string& word, std::u32string& line, float& width) {
        wordsBroken = true;
        for (char32_t c : word) {
            std::u32string one(1, c);
            float w = measure(line + one);
            // The empty-line check lets a character wider than the box stand alone instead of
            // committing empty lines. With a width of 25 and characters 10 wide, "abcde" commits
            // "ab" and "cd" and leaves "e" in line, so the next word can join it.
            if (!line.empty() && w > maxWidth) {
                commit(line, width);
                w = measure(one);
            }
            line += c;
            width = w;
        }
    }
    void paragraph(const std::u32string& text) {
        std::u32string line, spaces;
        float width = 0;
        bool firstLine = true;
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t j = i;
            if (isSpace(text[i])) {
                while (j < text.size() && isSpace(text[j])) ++j;
                // Spaces are held back until the next word is placed. They vanish at a wrap or at
                // the paragraph's end, so they don't add to a line's width.
                spaces = text.substr(i, j - i);
                if (line.empty() && firstLine) {  // indentation at a paragraph's start stays
                    line = spaces;
                    width = measure(line);
                    spaces.clear();
                }
                i = j;
                continue;
            }
            while (j < text.size() && !isSpace(text[j])) ++j;
            std::u32string word = text.substr(i, j - i);
            i = j;
            std::u32string candidate = line + spaces + word;
            float w = measure(candidate);
            // With a width of 50 and characters 10 wide, "aa bb cc" grows to "aa bb" (50), then
            // "aa bb cc" (80) is too wide, so "aa bb" is committed and "cc" starts the next line.
            if (w <= maxWidth || line.empty()) {
                if (w > maxWidth && line.empty())
                    placeLongWord(word, line, width);
                else {
                    line = std::move(candidate);
                    width = w;
                }
            } else {
                commit(line, width);
                firstLine = false;
                if (measure(word) > maxWidth)
                    placeLongWord(word, line, width);
                else {
                    line = word;
                    width = measure(word);
                }
            }
            spaces.clear();
        }
        // Runs for an empty paragraph too, so a blank line keeps its height.
        commit(line, width);
    }
};

float horizontalShare(TextAnchor a) {
    int column = static_cast<int>(a) % 3;
    return column == 0 ? 0.0f : column == 1 ? 0.5f : 1.0f;
}

float verticalShare(TextAnchor a) {
    int row = static_cast<int>(a) / 3;
    return row == 0 ? 0.0f : row == 1 ? 0.5f : 1.0f;
}

}  // namespace

bool TextLayout::fits(const TextLayoutOptions& o) const {
    return !wordsBroken && width <= o.width + kFitSlack && height <= o.height + kFitSlack;
}

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xe ? 2 : (b >> 3) == 0x1e ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');  // a stray or cut-off byte
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits. For E2 82 AC, extra is 2 and the mask 0x0f, leaving
        // 2; the two continuation bytes then make it 0x82 and 0x20AC.
        char32_t c = extra == 0 ? b : b & (0x3f >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xc0) != 0x80) ok = false;
            c = (c << 6) | (cont & 0x3f);
        }
        out.push_back(ok ? c : U'\uFFFD');
        // After a bad sequence only one byte is skipped, so a valid character that follows it is
        // still decoded.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

TextLayout layoutText(const Font& font, const std::string& text, const TextLayoutOptions& o) {
    TextLayout out;
    const float maxWidth = o.wrap ? o.width : std::numeric_limits<float>::infinity();
    LineBuilder builder{font, o.size, maxWidth, {}, {}, false};
    std::u32string all = decodeUtf8(text);
    std::size_t start = 0;
    // Runs one past the end so that the text after the last newline is laid out as well.
    for (std::size_t i = 0; i <= all.size(); ++i)
        if (i == all.size() || all[i] == U'\n') {
            builder.paragraph(all.substr(start, i - start));
            start = i + 1;
        }
    if (text.empty()) return out;
    out.wordsBroken = builder.wordsBroken;

    LineMetrics m = font.lineMetrics(o.size);
    const float step = m.lineHeight() * o.lineSpacing;
    const auto count = static_cast<float>(builder.lines.size());
    // Line spacing applies only between lines: ascent 30, descent 10 and a step of 50 give 140 for
    // three lines.
    out.height = m.ascent + m.descent + (count - 1) * step;
    // Negative when the text is taller than the box: 140 in a box of 100 starts at -20 when
    // centred, spilling out equally at both ends.
    out.top = (o.height - out.height) * verticalShare(o.alignment);
    for (std::size_t li = 0; li < builder.lines.size(); ++li) {
        const float lineWidth = builder.widths[li];
        const float x0 = (o.width - lineWidth) * horizontalShare(o.alignment);
        const float baseline = out.top + m.ascent + static_cast<float>(li) * step;
        out.lineWidths.push_back(lineWidth);
        out.lineStarts.push_back(x0);
        out.width = std::max(out.width, lineWidth);
        float x = x0;
        int prev = -1;
        for (char32_t c : builder.lines[li]) {
            int g = font.glyphIndex(c);
            if (prev >= 0) x += font.kerning(prev, g, o.size);
            if (!isSpace(c)) out.glyphs.push_back({g, {x, baseline}});
            x += font.advance(g, o.size);
            prev = g;
        }
    }
    return out;
}

// A binary search, which relies on smaller sizes fitting whenever a larger one does. For 10 to 40
// with 23 the largest that fits, it tries 25, 17, 21, 23 and 24.
int bestFitSize(const Font& font, const std::string& text, TextLayoutOptions o, int minSize, int maxSize) {
    if (maxSize < minSize) maxSize = minSize;
    int lo = minSize, hi = maxSize;
    while (lo < hi) {
        // Rounds up so that lo = mid always advances; rounding down would loop forever at 10 and
        // 11.
        int mid = (lo + hi + 1) / 2;
        o.size = static_cast<float>(mid);
        if (layoutText(font, text, o).fits(o))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

}  // namespace eng::ui
