#pragma once
// Base of everything a canvas draws (images, texts). A graphic fills a mesh in its element's
// rectangle; the canvas places it on screen. Raycast targets catch the pointer (even when fully
// transparent, so an invisible image works as a blocker).
#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "engine/ui/ui_mesh.h"

namespace eng::ui {

class FontLibrary;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    static void fields(Fields<Graphic> f);

    /// Appends this graphic's triangles for `rect` (the element's rectangle, in its own space).
    virtual void populate(const Rect& rect, UiMesh& out, FontLibrary& fonts) = 0;

    /// A runtime tint multiplied over `color` (buttons set it for their pressed and disabled looks;
    /// it is not saved, so tweens of `color` and button states do not fight).
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }

private:
    Color tint_ = Color::white();
};

}  // namespace eng::ui
