#pragma once
// Turns a styled text into glyph quads of a font atlas. Shared by the Text component and the
// immediate-mode buttons; keeps the last layout so an unchanged text costs no layout work.
#include <string>
#include <vector>

#include "engine/ui/text_layout.h"
#include "engine/ui/ui_mesh.h"

namespace eng::ui {

class FontLibrary;
class GlyphAtlas;

struct TextStyle {
    std::string font = "main";
    int fontSize = 40;
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    Color outlineColor{0, 0, 0, 0.5f};
    float outlineWidth = 0;  // pixels; 0 draws no outline

    bool operator==(const TextStyle&) const = default;
};

class TextMesher {
public:
    /// Appends the text's quads for `rect` (element space); the mesh samples the font's atlas.
    void build(FontLibrary& fonts, const std::string& text, const TextStyle& style, const Rect& rect, UiMesh& out);

private:
    struct Quad {
        Rect position;  // relative to the box's top-left
        Rect pixels;    // region of the atlas
        bool outline;
    };
    void relayout(FontLibrary& fonts, const std::string& text, const TextStyle& style, Vec2 box);

    std::string text_;
    TextStyle style_;
    Vec2 box_{-1, -1};
    bool valid_ = false;
    GlyphAtlas* atlas_ = nullptr;
    std::vector<Quad> quads_;
};

}  // namespace eng::ui
