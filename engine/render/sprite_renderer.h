/*
 * A renderer for one shared sprite, placed by its transform; the sprite may be null, and then
 * nothing is drawn.
 */
#pragma once
#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace eng {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    static void fields(Fields<SpriteRenderer> f);

    void draw(DrawContext& ctx) override;
    Rect worldBounds() const override;
};

}  // namespace eng
