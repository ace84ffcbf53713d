/*
 * Registers the two graphic settings; the runtime tint stays out.
 */
#include "engine/ui/graphic.h"

namespace eng::ui {

void Graphic::fields(Fields<Graphic> f) {
    f.add("color", &Graphic::color);
    f.add("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace eng::ui
