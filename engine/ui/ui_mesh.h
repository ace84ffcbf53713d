#pragma once
// Triangles of one UI graphic in its element's space, with the one image they sample.
#include <memory>
#include <vector>

#include "engine/render/backend.h"

namespace eng::ui {

struct UiMesh {
    std::shared_ptr<eng::Image> image;  // null: untextured (vertex colour only)
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void clear() {
        image.reset();
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    int addVertex(Vec2 position, Vec2 uv, Color color) {
        vertices.push_back({position, uv, color});
        return static_cast<int>(vertices.size()) - 1;
    }
    void addTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    /// An axis-aligned quad; `uv` is the image region as x, y, w, h in 0..1 (origin top-left).
    void addQuad(const Rect& position, const Rect& uv, Color color) {
        if (position.w <= 0 || position.h <= 0) return;
        int a = addVertex({position.x, position.y}, {uv.x, uv.y}, color);
        int b = addVertex({position.x + position.w, position.y}, {uv.x + uv.w, uv.y}, color);
        int c = addVertex({position.x + position.w, position.y + position.h}, {uv.x + uv.w, uv.y + uv.h}, color);
        int d = addVertex({position.x, position.y + position.h}, {uv.x, uv.y + uv.h}, color);
        addTriangle(a, b, c);
        addTriangle(a, c, d);
    }
};

}  // namespace eng::ui
