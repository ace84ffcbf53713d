// Text layout with DejaVu Sans (wrapping, alignment, line breaks, best fit), the font catalogue,
// and the glyph quads a Text draws.
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/ui/font.h"
#include "engine/ui/font_library.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_system.h"
#include "ui_test_support.h"

namespace {

using eng::ui::TextAnchor;
using eng::ui::TextLayoutOptions;

// Checks text from string to drawn quads: layoutText breaks and aligns lines, bestFitSize picks a
// size for a box, the font library finds a Font, and Text::populate turns glyphs from that font's
// atlas into a mesh. The layout tests load one font straight from disk and measure their expected
// widths with it, so text widths are not written down as numbers. The component tests need a
// world, and their catalogue must be written before the first font is asked for. Both groups need
// the font at this path.
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = eng::ui::Font::loadFile(kDejaVu);
        ASSERT_TRUE(font) << "DejaVu Sans is needed for the text tests";
    }
    // Measures a string on one unwrapped line at the default size. The result only matches layouts
    // that also leave size at its default.
    float width(const std::string& s) const {
        TextLayoutOptions o;
        o.wrap = false;
        return eng::ui::layoutText(*font, s, o).width;
    }
    std::shared_ptr<eng::ui::Font> font;
};

TEST_F(TextLayoutTest, WrapsAtSpacesToStayInsideTheWidth) {
    const std::string text = "one two three four five six";
    TextLayoutOptions o;
    // The spare unit keeps rounding from pushing "three" onto the second line, and is far too
    // little to let "four" in.
    o.width = width("one two three") + 1;
    o.height = 1000;
    auto layout = eng::ui::layoutText(*font, text, o);
    ASSERT_GE(layout.lineWidths.size(), 2u);
    EXPECT_NEAR(layout.lineWidths[0], width("one two three"), 0.01f);
    for (float w : layout.lineWidths) EXPECT_LE(w, o.width);
    EXPECT_EQ(layout.glyphs.size(), 22u);  // every letter, no spaces
    EXPECT_FALSE(layout.wordsBroken);
    // Lines step down by the font's line height.
    const float step = font->lineMetrics(o.size).lineHeight();
    // Glyphs on one line share their pen's y, so last minus first is one step for each line after
    // the first: two steps for three lines.
    EXPECT_NEAR(layout.glyphs.back().pen.y - layout.glyphs.front().pen.y,
                step * static_cast<float>(layout.lineWidths.size() - 1), 0.01f);

    o.wrap = false;
    auto single = eng::ui::layoutText(*font, text, o);
    EXPECT_EQ(single.lineWidths.size(), 1u);
    EXPECT_GT(single.width, o.width);
}

TEST_F(TextLayoutTest, LineBreaksAndOverlongWords) {
    TextLayoutOptions o;
    o.width = 1000;
    o.height = 1000;
    auto layout = eng::ui::layoutText(*font, "a\n\nb", o);
    EXPECT_EQ(layout.lineWidths.size(), 3u);
    EXPECT_EQ(layout.lineWidths[1], 0.0f);

    o.width = width("abcd") + 1;
    auto broken = eng::ui::layoutText(*font, "abcdefghij", o);
    EXPECT_TRUE(broken.wordsBroken);
    EXPECT_EQ(broken.lineWidths.size(), 3u);
    for (float w : broken.lineWidths) EXPECT_LE(w, o.width);
}

TEST_F(TextLayoutTest, NineWayAlignmentPlacesTheBlockInTheBox) {
    TextLayoutOptions o;
    o.width = 600;
    o.height = 300;
    // Measured rather than fixed, so the table holds for the font's own metrics. y grows
    // downwards, so a Lower anchor puts the top at 300 - h.
    const float w = width("Level 12");
    const float h = eng::ui::layoutText(*font, "Level 12", o).height;
    struct Case {
        TextAnchor anchor;
        float x, top;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},
        {TextAnchor::UpperCenter, (600 - w) / 2, 0},
        {TextAnchor::UpperRight, 600 - w, 0},
        {TextAnchor::MiddleLeft, 0, (300 - h) / 2},
        {TextAnchor::MiddleCenter, (600 - w) / 2, (300 - h) / 2},
        {TextAnchor::MiddleRight, 600 - w, (300 - h) / 2},
        {TextAnchor::LowerLeft, 0, 300 - h},
        {TextAnchor::LowerCenter, (600 - w) / 2, 300 - h},
        {TextAnchor::LowerRight, 600 - w, 300 - h},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        o.alignment = c.anchor;
        auto layout = eng::ui::layoutText(*font, "Level 12", o);
        EXPECT_NEAR(layout.lineStarts[0], c.x, 0.01f);
        EXPECT_NEAR(layout.top, c.top, 0.01f);
    }
    // Each line of a centred block is centred on its own.
    o.alignment = TextAnchor::UpperCenter;
    auto two = eng::ui::layoutText(*font, "Level 12\nOK", o);
    EXPECT_NEAR(two.lineStarts[1], (600 - width("OK")) / 2, 0.01f);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    TextLayoutOptions o;
    o.width = 300;
    o.height = 120;
    const std::string text = "Watch an ad for extra time";
    int size = eng::ui::bestFitSize(*font, text, o, 10, 200);
    // Staying strictly inside 10..200 shows that neither limit decided the result, so size + 1 is
    // still an allowed size and fails below only because it does not fit.
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 200);
    o.size = static_cast<float>(size);
    EXPECT_TRUE(eng::ui::layoutText(*font, text, o).fits(o));
    o.size = static_cast<float>(size + 1);
    EXPECT_FALSE(eng::ui::layoutText(*font, text, o).fits(o));

    o.width = 5;  // nothing fits: the smallest size
    EXPECT_EQ(eng::ui::bestFitSize(*font, text, o, 10, 200), 10);
}

TEST(Utf8, DecodesMultiByteCharactersAndReplacesBrokenBytes) {
    // One character each of one, two, three and four bytes. In the second, 0xc3 carries the high
    // bits 3 and 0xa9 the low six bits 0x29, so 3 * 64 + 0x29 = 0xe9.
    EXPECT_EQ(eng::ui::decodeUtf8("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"),
              (std::u32string{U'a', 0xe9, 0x20ac, 0x1f600}));
    // 0xff can never start a character, and 0xc3 lacks its second byte at the end of the string;
    // each becomes one U+FFFD.
    EXPECT_EQ(eng::ui::decodeUtf8("x\xff\xc3"), (std::u32string{U'x', 0xfffd, 0xfffd}));
}

class TextComponent : public ui_test::UiFixture {
protected:
    TextComponent() {
        // The path is spliced into the JSON unescaped, which works because it holds no quote or
        // backslash.
        tw.writeContent("resources/Fonts/fonts.json",
                        std::string(R"({"version":1,"fonts":{"main":["fonts/missing.ttf",")") + kDejaVu + R"("]}})");
    }
    eng::ui::FontLibrary& fonts() { return tw.world().require<eng::ui::UiSystem>().fonts(); }
};

TEST_F(TextComponent, FontsComeFromTheCatalogueInOrderWithMainAsDefault) {
    eng::ui::Font* main = fonts().font("main");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->path(), kDejaVu);  // the missing first candidate was skipped
    eng::LogCapture log;
    EXPECT_EQ(fonts().font("title"), main);
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "font 'title' is not in the font catalogue"));
}

TEST_F(TextComponent, DrawsOneQuadPerGlyphFromTheAtlasAndOutlinesUnderneath) {
    auto* o = tw.create("Label", canvasObject->transform());
    place(o, {100, 100, 600, 200});
    auto* text = o->AddComponent<eng::ui::Text>();
    text->text = "Hi there";
    text->color = {1, 1, 1, 1};

    eng::ui::UiMesh mesh;
    text->populate({100, 100, 600, 200}, mesh, fonts());
    ASSERT_TRUE(mesh.image);
    EXPECT_EQ(mesh.vertices.size(), 7u * 4u);
    // Glyphs sit inside the box and sample the atlas where their coverage was written.
    const auto& v = mesh.vertices[0];
    EXPECT_GE(v.position.x, 100.0f);
    EXPECT_GE(v.position.y, 100.0f);
    // Vertices 0 and 2 are opposite corners of the first quad. Multiplying their 0..1 uv by the
    // image size gives the texel range to scan, where alpha holds the coverage.
    int covered = 0;
    for (int y = static_cast<int>(v.uv.y * mesh.image->height());
         y < static_cast<int>(mesh.vertices[2].uv.y * mesh.image->height()); ++y)
        for (int x = static_cast<int>(v.uv.x * mesh.image->width());
             x < static_cast<int>(mesh.vertices[2].uv.x * mesh.image->width()); ++x)
            covered += mesh.image->pixel(x, y)[3] > 128;
    EXPECT_GT(covered, 20);

    // With width 3 each outline quad ends up 8 wider than its glyph: 3 plus 1 of soft edge, on
    // both sides.
    text->outlineWidth = 3;
    text->outlineColor = {0, 0, 0, 0.5f};
    text->color = {1, 1, 1, 0.5f};
    // Cleared so that the counts and indices below belong to this pass alone. The reference v
    // points into the old vertices and must not be read after this.
    mesh.clear();
    text->populate({100, 100, 600, 200}, mesh, fonts());
    ASSERT_EQ(mesh.vertices.size(), 14u * 4u);
    EXPECT_EQ(mesh.vertices[0].color, (eng::Color{0, 0, 0, 0.25f}));  // outline first, fading with the text
    EXPECT_EQ(mesh.vertices.back().color, (eng::Color{1, 1, 1, 0.5f}));
    // An outline glyph is its glyph grown by the width (plus the soft edge) on every side.
    EXPECT_NEAR(mesh.vertices[1].position.x - mesh.vertices[0].position.x,
                mesh.vertices[7 * 4 + 1].position.x - mesh.vertices[7 * 4].position.x + 8, 0.01f);
}

TEST_F(TextComponent, TheAtlasGrowsInPlaceAndReportsTheChange) {
    eng::ui::Font* font = fonts().font("main");
    ASSERT_TRUE(font);
    eng::ui::GlyphAtlas& atlas = font->atlas(120);
    const auto image = atlas.image();
    const int before = image->height();
    std::uint64_t version = image->version();
    // A to z is 58 code points, counting the punctuation between Z and a. Each is new to this
    // atlas, so each must raise the version.
    for (char32_t c = U'A'; c <= U'z'; ++c) {
        atlas.glyph(font->glyphIndex(c));
        EXPECT_GT(image->version(), version);
        version = image->version();
    }
    EXPECT_EQ(atlas.image(), image);
    EXPECT_GT(image->height(), before);
    // Glyphs placed before the growth keep their pixels.
    const auto& a = atlas.glyph(font->glyphIndex(U'A'));
    // The glyph's rectangle is in texels, so it is read against the grown image without any
    // rescaling.
    int covered = 0;
    for (int y = 0; y < static_cast<int>(a.pixels.h); ++y)
        for (int x = 0; x < static_cast<int>(a.pixels.w); ++x)
            covered += image->pixel(static_cast<int>(a.pixels.x) + x, static_cast<int>(a.pixels.y) + y)[3] > 128;
    EXPECT_GT(covered, 100);
}

}  // namespace
