#pragma once
// A UI image: a sprite (or a plain colour when there is none) drawn whole, as a nine-slice frame
// from the sprite's border, or partly filled (bars and rings driven by fillAmount).
#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_geometry.h"

namespace eng::ui {

class UIImage : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType imageType = ImageType::Simple;  // "type" names the component in data
    bool preserveAspect = false;
    bool fillCenter = true;  // sliced: draw the middle part
    float borderScale = 1;   // sliced: sprite border pixels per element pixel
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    bool fillClockwise = true;
    float fillAmount = 1;

    static void fields(Fields<UIImage> f);

    void populate(const Rect& rect, UiMesh& out, FontLibrary& fonts) override;
};

}  // namespace eng::ui
