#include "engine/ui/text.h"

namespace eng::ui {

TextStyle Text::style() const {
    return {font, fontSize, color, alignment, wrap, lineSpacing, bestFit, minSize, maxSize, outlineColor, outlineWidth};
}

void Text::populate(const Rect& rect, UiMesh& out, FontLibrary& fonts) {
    mesher_.build(fonts, text, style(), rect, out);
}

}  // namespace eng::ui
