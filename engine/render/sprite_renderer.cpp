/*
 * Hands a sprite to the draw context with its transform, colour and flips, and works out the
 * world-space box it covers. A missing sprite, a hidden renderer or zero alpha draws nothing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/bounds.h"

namespace eng {

void SpriteRenderer::fields(Fields<SpriteRenderer> f) {
    Renderer::fields(f);
    f.add("sprite", &SpriteRenderer::sprite);
    f.add("color", &SpriteRenderer::color);
    f.add("flipX", &SpriteRenderer::flipX);
    f.add("flipY", &SpriteRenderer::flipY);
}

void SpriteRenderer::draw(DrawContext& ctx) {
    if (!sprite || !visible || color.a <= 0.0f) return;
    ctx.drawSprite(*sprite, transform()->worldMatrix(), color, flipX, flipY);
}

Rect SpriteRenderer::worldBounds() const {
    if (!sprite) return {};
    Vec2 size = sprite->worldSize();
    float left = -sprite->pivot.x * size.x, bottom = -sprite->pivot.y * size.y;
    Affine2 m = transform()->worldMatrix();
    // All four corners are transformed, because under rotation any of them can become an extreme
    // of the box.
    Vec2 corners[4] = {m.apply({left, bottom}), m.apply({left + size.x, bottom}), m.apply({left, bottom + size.y}),
                       m.apply({left + size.x, bottom + size.y})};
    return boundsOf(corners);
}

}  // namespace eng
