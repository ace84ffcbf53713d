/*
 * Keeps glyph quads relative to the text box and writes them into a mesh at the requested position
 * and colour. build() calls relayout() only when the text, box size or a layout setting changes,
 * so moving or fading a text reuses the quads.
 */
#include "engine/ui/text_mesh.h"

#include <cmath>

#include "engine/ui/font_library.h"
#include "engine/ui/glyph_atlas.h"

namespace eng::ui {
namespace {

// Colours do not move glyphs: a fading or tinted text keeps its layout.
bool sameShape(const TextStyle& a, const TextStyle& b) {
    TextStyle x = a, y = b;
    x.color = y.color = {};
    x.outlineColor = y.outlineColor = {};
    return x == y;
}

}  // namespace

void TextMesher::relayout(FontLibrary& fonts, const std::string& text, const TextStyle& style, Vec2 box) {
    text_ = text;
    style_ = style;
    box_ = box;
    // Set before the early returns, so a result without quads is remembered too.
    valid_ = true;
    quads_.clear();
    atlas_ = nullptr;
    Font* font = fonts.font(style.font);
    if (!font || text.empty()) return;
    TextLayoutOptions o{
        static_cast<float>(style.fontSize), box.x, box.y, style.wrap, style.alignment, style.lineSpacing};
    const int size = style.bestFit ? bestFitSize(*font, text, o, style.minSize, style.maxSize) : style.fontSize;
    if (size <= 0) return;
    o.size = static_cast<float>(size);
    const TextLayout layout = layoutText(*font, text, o);
    atlas_ = &font->atlas(size);
    const int outline = static_cast<int>(std::lround(style.outlineWidth));
    // Outline quads go first so that the fill covers them; an outline that rounds to 0 skips that
    // pass.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass)
        for (const LaidGlyph& g : layout.glyphs) {
            const AtlasGlyph& a = atlas_->glyph(g.glyph, pass == 0 ? outline : 0);
            if (a.blank()) continue;
            quads_.push_back(
                {{g.pen.x + a.offset.x, g.pen.y + a.offset.y, a.pixels.w, a.pixels.h}, a.pixels, pass == 0});
        }
}

void TextMesher::build(FontLibrary& fonts, const std::string& text, const TextStyle& style, const Rect& rect,
                       UiMesh& out) {
    Vec2 box{rect.w, rect.h};
    if (!valid_ || box != box_ || !sameShape(style, style_) || text != text_) relayout(fonts, text, style, box);
    if (!atlas_ || quads_.empty()) return;
    // Set only when there are quads; otherwise the mesh is left untouched.
    out.image = atlas_->image();
    const float iw = static_cast<float>(out.image->width()), ih = static_cast<float>(out.image->height());
    // The outline fades with the text: 0.5 outline alpha at 0.5 text alpha gives 0.25.
    const Color outlineColor = style.outlineColor.withAlpha(style.outlineColor.a * style.color.a);
    for (const Quad& q : quads_)
        out.addQuad({rect.x + q.position.x, rect.y + q.position.y, q.position.w, q.position.h},
                    {q.pixels.x / iw, q.pixels.y / ih, q.pixels.w / iw, q.pixels.h / ih},
                    q.outline ? outlineColor : style.color);
}

}  // namespace eng::ui
