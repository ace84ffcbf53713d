#pragma once
// Free-form triangles in the object's local space: an optional image, per-vertex texture
// coordinates and colours, index triples.
#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Image> image;  // set by code; none draws vertex colours only
    std::vector<Vec2> vertices;    // local space, world units
    std::vector<Vec2> uvs;         // one per vertex (0..1, origin top-left) or none
    std::vector<Color> colors;     // one per vertex or none (white)
    std::vector<int> indices;      // three per triangle
    Color color = Color::white();  // tints every vertex
    BlendMode blend = BlendMode::Alpha;

    static void fields(Fields<MeshRenderer> f);

    void draw(DrawContext& ctx) override;
    Rect worldBounds() const override;

private:
    /// Why the mesh cannot be drawn, or nullptr.
    const char* fault() const;
    std::vector<Vertex> scratch_;
    bool reported_ = false;
};

}  // namespace eng
