#pragma once
// A UI image: a sprite (or a plain colour when there is none) drawn whole, as a nine-slice frame
// from the sprite's border, or partly filled (bars and rings driven by fillAmount).
#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/named_enum_codec.h"

namespace eng::ui {
template <> struct EnumNames<ImageType> {
    static constexpr std::array<const char*, 3> names{"Simple", "Sliced", "Filled"};
};
template <> struct EnumNames<FillMethod> {
    static constexpr std::array<const char*, 3> names{"Horizontal", "Vertical", "Radial360"};
};
template <> struct EnumNames<FillOrigin> {
    static constexpr std::array<const char*, 4> names{"Bottom", "Right", "Top", "Left"};
};
}  // namespace eng::ui

namespace eng {
template <> struct FieldCodec<ui::ImageType> : ui::NamedEnumCodec<ui::ImageType> {};
template <> struct FieldCodec<ui::FillMethod> : ui::NamedEnumCodec<ui::FillMethod> {};
template <> struct FieldCodec<ui::FillOrigin> : ui::NamedEnumCodec<ui::FillOrigin> {};
}  // namespace eng

namespace eng::ui {

class UIImage : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;       // sliced: draw the middle part
    float borderScale = 1;        // sliced: sprite border pixels per element pixel
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    bool fillClockwise = true;
    float fillAmount = 1;

    static void fields(Fields<UIImage> f) {
        Graphic::fields(f);
        f.add("sprite", &UIImage::sprite);
        f.add("type", &UIImage::type);
        f.add("preserveAspect", &UIImage::preserveAspect);
        f.add("fillCenter", &UIImage::fillCenter);
        f.add("borderScale", &UIImage::borderScale);
        f.add("fillMethod", &UIImage::fillMethod);
        f.add("fillOrigin", &UIImage::fillOrigin);
        f.add("fillClockwise", &UIImage::fillClockwise);
        f.add("fillAmount", &UIImage::fillAmount);
    }

    void populate(const Rect& rect, UiMesh& out, FontLibrary& fonts) override;
};

}  // namespace eng::ui
