#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace eng {

void SpriteRenderer::draw(DrawContext& ctx) {
    if (!sprite || !visible || color.a <= 0.0f) return;
    ctx.drawSprite(*sprite, transform()->worldMatrix(), color, flipX, flipY);
}

Rect SpriteRenderer::worldBounds() const {
    if (!sprite) return {};
    Vec2 size = sprite->worldSize();
    float left = -sprite->pivot.x * size.x, bottom = -sprite->pivot.y * size.y;
    Affine2 m = transform()->worldMatrix();
    Vec2 c[4] = {m.apply({left, bottom}), m.apply({left + size.x, bottom}), m.apply({left, bottom + size.y}),
                 m.apply({left + size.x, bottom + size.y})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
