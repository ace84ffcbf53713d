/*
 * A text component that registers its data fields and hands its settings to a TextMesher, which
 * keeps the layout between calls.
 */
#include "engine/ui/text.h"

namespace eng::ui {

void Text::fields(Fields<Text> f) {
    Graphic::fields(f);
    f.add("text", &Text::text);
    f.add("font", &Text::font);
    f.add("fontSize", &Text::fontSize);
    f.add("alignment", &Text::alignment);
    f.add("wrap", &Text::wrap);
    f.add("lineSpacing", &Text::lineSpacing);
    f.add("bestFit", &Text::bestFit);
    f.add("minSize", &Text::minSize);
    f.add("maxSize", &Text::maxSize);
    f.add("outlineColor", &Text::outlineColor);
    f.add("outlineWidth", &Text::outlineWidth);
}

TextStyle Text::style() const {
    // Positional: this order must match TextStyle's members. Swapping neighbours of the same type,
    // such as minSize and maxSize, would still compile.
    return {font, fontSize, color, alignment, wrap, lineSpacing, bestFit, minSize, maxSize, outlineColor, outlineWidth};
}

void Text::populate(const Rect& rect, UiMesh& out, FontLibrary& fonts) {
    mesher_.build(fonts, text, style(), rect, out);
}

}  // namespace eng::ui
