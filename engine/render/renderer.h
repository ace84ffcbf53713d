#pragma once
// Base of everything drawn in the world (sprites, lines, particles, meshes). Draw order: by
// sortingLayer, then sortingOrder, then the order they were enabled in. The UI draws after the world.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/system.h"
#include "engine/data/fields.h"
#include "engine/render/backend.h"

namespace eng {

class Camera;

/// Handed to each renderer while a frame is drawn.
struct DrawContext {
    RenderBackend& backend;
    const Camera& camera;
    Affine2 worldToScreen;  // world units to reference pixels

    /// Draws a sprite region as a quad: `objectToWorld` places the sprite's pivot-relative world-unit
    /// rectangle; flips mirror it around the pivot.
    void drawSprite(const class Sprite& sprite, const Affine2& objectToWorld, Color color, bool flipX = false,
                    bool flipY = false);
    /// Triangles given in world units.
    void drawWorldTriangles(const std::shared_ptr<Image>& image, std::vector<Vertex>& worldVertices,
                            const std::vector<int>& indices, BlendMode blend = BlendMode::Alpha);
};

class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool visible = true;  // the renderer's own enabled-for-drawing switch

    static void fields(Fields<Renderer> f);

    virtual void draw(DrawContext& ctx) = 0;
    /// Axis-aligned bounds in world units (for hit tests by what is drawn); empty when unknown.
    virtual Rect worldBounds() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;

    std::uint64_t enableSerial() const { return serial_; }

private:
    std::uint64_t serial_ = 0;
};

/// Something drawn over the world in reference pixels: the UI canvas, SDK overlays, toasts.
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    virtual void drawScreen(RenderBackend& backend) = 0;
};

namespace screen_order {
constexpr int Ui = 100;
constexpr int Overlay = 200;  // SDK panels, ads, toasts
}  // namespace screen_order

/// The renderers that are enabled, for the render system to sort and draw, and the screen layers
/// drawn after them (lowest order first).
class RenderList : public System {
public:
    void addScreenLayer(ScreenLayer* layer, int order);
    void removeScreenLayer(ScreenLayer* layer);
    const std::vector<std::pair<int, ScreenLayer*>>& screenLayers() const { return screenLayers_; }

    void add(Renderer* r) { renderers_.push_back(r); }
    void remove(Renderer* r) { std::erase(renderers_, r); }
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    std::uint64_t nextSerial() { return ++serial_; }
    /// Sorted in draw order, back first.
    std::vector<Renderer*> sorted() const;

private:
    std::vector<Renderer*> renderers_;
    std::vector<std::pair<int, ScreenLayer*>> screenLayers_;
    std::uint64_t serial_ = 0;
};

}  // namespace eng
