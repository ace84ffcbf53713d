/*
 * Turns a sprite, or a plain colour, into triangles for one element. populate first settles the
 * image region and the area to cover, then the image type picks the geometry helper that appends
 * to the mesh.
 */
#include "engine/ui/ui_image.h"

namespace eng::ui {

void UIImage::fields(Fields<UIImage> f) {
    Graphic::fields(f);
    f.add("sprite", &UIImage::sprite);
    f.add("imageType", &UIImage::imageType);
    f.add("preserveAspect", &UIImage::preserveAspect);
    f.add("fillCenter", &UIImage::fillCenter);
    f.add("borderScale", &UIImage::borderScale);
    f.add("fillMethod", &UIImage::fillMethod);
    f.add("fillOrigin", &UIImage::fillOrigin);
    f.add("fillClockwise", &UIImage::fillClockwise);
    f.add("fillAmount", &UIImage::fillAmount);
}

void UIImage::populate(const Rect& rect, UiMesh& out, FontLibrary&) {
    Rect uv{0, 0, 1, 1};
    float aspect = 0;
    // Without a usable sprite the mesh gets no image here, and the unit uv rectangle stays in
    // force.
    const bool textured =
        sprite && sprite->image && !sprite->image->empty() && sprite->rect.w > 0 && sprite->rect.h > 0;
    if (textured) {
        uv = sprite->uvRect();
        aspect = sprite->rect.w / sprite->rect.h;
        out.image = sprite->image;
    }
    // Sliced images ignore preserveAspect and take the whole rect.
    Rect area = preserveAspect && imageType != ImageType::Sliced ? fitAspect(rect, aspect) : rect;
    switch (imageType) {
        case ImageType::Sliced:
            if (textured && sprite->sliced()) {
                float iw = static_cast<float>(sprite->image->width()), ih = static_cast<float>(sprite->image->height());
                const float* b = sprite->border;
                // Only the on-screen border is scaled: a 12-pixel border at borderScale 2 is drawn
                // 6 units wide, while its uv width stays 12 / iw. Zero or negative scales count as
                // 1.
                float k = borderScale > 0 ? 1.0f / borderScale : 1.0f;
                appendSliced(out, area, uv, {b[0] * k, b[1] * k, b[2] * k, b[3] * k},
                             {b[0] / iw, b[1] / ih, b[2] / iw, b[3] / ih}, fillCenter, color);
                return;
            }
            appendSimple(out, area, uv, color);
            return;
        case ImageType::Filled:
            appendFilled(out, area, uv, {fillMethod, fillOrigin, fillClockwise, fillAmount}, color);
            return;
        case ImageType::Simple:
            appendSimple(out, area, uv, color);
            return;
    }
}

}  // namespace eng::ui
