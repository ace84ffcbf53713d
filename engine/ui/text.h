#pragma once
// A UI label: glyphs of a named font ("main", "body"; see font_library.h) laid out in the element's
// rectangle, optionally shrunk to fit (best fit) and outlined.
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_mesh.h"

namespace eng::ui {

class Text : public Graphic {
public:
    std::string text;
    std::string font = "main";
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Color outlineColor{0, 0, 0, 0.5f};
    float outlineWidth = 0;

    static void fields(Fields<Text> f);

    void populate(const Rect& rect, UiMesh& out, FontLibrary& fonts) override;
    TextStyle style() const;

private:
    TextMesher mesher_;
};

}  // namespace eng::ui
