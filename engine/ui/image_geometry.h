#pragma once
// The shapes of UI images: plain quads, nine-slice frames and partially filled bars and rings.
// Positions are in the element's space (y down); `uv` is the sprite's region of its image in 0..1.
#include "engine/ui/named_enum_codec.h"
#include "engine/ui/ui_mesh.h"

namespace eng::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where filling starts. Horizontal fills use Left or Right (anything else counts as Left), vertical
/// fills Bottom or Top (anything else counts as Bottom); radial fills start at the edge named.
enum class FillOrigin { Bottom, Right, Top, Left };

struct FillSettings {
    FillMethod method = FillMethod::Radial360;
    FillOrigin origin = FillOrigin::Bottom;
    bool clockwise = true;
    float amount = 1;  // 0..1
};

/// Insets of a nine-slice frame: left, top, right, bottom.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// The largest rectangle of width/height `aspect` centred in `rect`.
Rect fitAspect(const Rect& rect, float aspect);

void appendSimple(UiMesh& out, const Rect& rect, const Rect& uv, Color color);
/// `border` in the element's pixels, `borderUv` the same insets in 0..1 of the image. Borders wider
/// than the rectangle shrink in proportion.
void appendSliced(UiMesh& out, const Rect& rect, const Rect& uv, Insets border, const Insets& borderUv, bool fillCenter,
                  Color color);
void appendFilled(UiMesh& out, const Rect& rect, const Rect& uv, const FillSettings& fill, Color color);

template <>
struct EnumNames<ImageType> {
    static constexpr std::array<const char*, 3> names{"Simple", "Sliced", "Filled"};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<const char*, 3> names{"Horizontal", "Vertical", "Radial360"};
};
template <>
struct EnumNames<FillOrigin> {
    static constexpr std::array<const char*, 4> names{"Bottom", "Right", "Top", "Left"};
};
}  // namespace eng::ui

namespace eng {
template <>
struct FieldCodec<ui::ImageType> : ui::NamedEnumCodec<ui::ImageType> {};
template <>
struct FieldCodec<ui::FillMethod> : ui::NamedEnumCodec<ui::FillMethod> {};
template <>
struct FieldCodec<ui::FillOrigin> : ui::NamedEnumCodec<ui::FillOrigin> {};
}  // namespace eng
