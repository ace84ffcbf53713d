/*
 * Keeps the ordered lists the render system draws from, and turns sprites and world triangles into
 * reference-pixel triangles. Renderers enter the world's RenderList when enabled and leave it when
 * disabled; the list holds plain pointers, so it relies on that pairing. DrawContext applies
 * worldToScreen before passing vertices to the backend.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace eng {

void Renderer::fields(Fields<Renderer> f) {
    f.add("sortingLayer", &Renderer::sortingLayer);
    f.add("sortingOrder", &Renderer::sortingOrder);
    f.add("visible", &Renderer::visible);
}

void Renderer::OnEnable() {
    if (auto* list = gameObject()->world()->system<RenderList>()) {
        // A fresh number on each enabling, so a re-enabled renderer draws over others of equal
        // layer and order.
        serial_ = list->nextSerial();
        list->add(this);
    }
}

void Renderer::OnDisable() {
    if (auto* list = gameObject()->world()->system<RenderList>()) list->remove(this);
}

void RenderList::addScreenLayer(ScreenLayer* layer, int order) {
    // Adding a layer again moves it instead of listing it twice. A new layer of order 100 added to
    // orders 100 and 200 lands between them, after its equal.
    removeScreenLayer(layer);
    auto at = std::find_if(screenLayers_.begin(), screenLayers_.end(), [&](auto& e) { return e.first > order; });
    screenLayers_.insert(at, {order, layer});
}

void RenderList::removeScreenLayer(ScreenLayer* layer) {
    std::erase_if(screenLayers_, [&](auto& e) { return e.second == layer; });
}

std::vector<Renderer*> RenderList::sorted() const {
    std::vector<Renderer*> out = renderers_;
    std::stable_sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSerial() < b->enableSerial();
    });
    return out;
}

void DrawContext::drawSprite(const Sprite& sprite, const Affine2& objectToWorld, Color color, bool flipX, bool flipY) {
    if (!sprite.image || sprite.rect.w <= 0 || sprite.rect.h <= 0) return;
    const Rect r = sprite.localRect(), uv = sprite.uvRect();
    float left = r.x, bottom = r.y, right = r.x + r.w, top = r.y + r.h;
    float u0 = uv.x, u1 = uv.x + uv.w, v0 = uv.y, v1 = uv.y + uv.h;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    Affine2 m = worldToScreen * objectToWorld;
    // The corners with the larger local y take v0, since texture coordinates start at the top
    // left.
    Vertex v[4] = {
        {m.apply({left, top}), {u0, v0}, color},
        {m.apply({right, top}), {u1, v0}, color},
        {m.apply({right, bottom}), {u1, v1}, color},
        {m.apply({left, bottom}), {u0, v1}, color},
    };
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    backend.drawTriangles(sprite.image, v, 4, idx, 6);
}

// Overwrites the caller's vertices with screen positions, so a buffer must be refilled with world
// positions before each call, as MeshRenderer::draw does with scratch_.
void DrawContext::drawWorldTriangles(const std::shared_ptr<Image>& image, std::vector<Vertex>& vertices,
                                     const std::vector<int>& indices, BlendMode blend) {
    for (auto& v : vertices) v.position = worldToScreen.apply(v.position);
    backend.drawTriangles(image, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), blend);
}

}  // namespace eng
