#pragma once
// A polyline of constant width in world units, drawn as one triangle strip whose corners are
// rounded on the outside.
#include <vector>

#include "engine/render/renderer.h"

namespace eng {

/// The strip for `points` (world units): vertices of `color`, triangles as index triples. Points
/// closer than a hair are merged; fewer than two points give nothing.
void buildLineMesh(const std::vector<Vec2>& points, float width, bool loop, Color color, std::vector<Vertex>& vertices,
                   std::vector<int>& indices);

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;  // otherwise the points are in this object's local space
    float width = 0.1f;         // world units
    Color color = Color::white();
    bool loop = false;  // joins the last point back to the first

    static void fields(Fields<LineRenderer> f);

    void draw(DrawContext& ctx) override;
    Rect worldBounds() const override;

private:
    std::vector<Vec2> worldPoints() const;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
