/*
 * Draws free-form triangles placed by the object's world matrix. draw() first has fault() check
 * the public arrays, which can be set independently of each other, then builds tinted world-space
 * vertices in scratch_ and hands them to the draw context. worldBounds() places the vertices anew
 * and does not depend on an earlier draw.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/bounds.h"

namespace eng {

void MeshRenderer::fields(Fields<MeshRenderer> f) {
    Renderer::fields(f);
    f.add("vertices", &MeshRenderer::vertices);
    f.add("uvs", &MeshRenderer::uvs);
    f.add("colors", &MeshRenderer::colors);
    f.add("indices", &MeshRenderer::indices);
    f.add("color", &MeshRenderer::color);
    f.add("blend", &MeshRenderer::blend);
}

const char* MeshRenderer::fault() const {
    if (indices.size() % 3 != 0) return "the index count is not a multiple of three";
    if (!uvs.empty() && uvs.size() != vertices.size()) return "uvs and vertices differ in count";
    if (!colors.empty() && colors.size() != vertices.size()) return "colors and vertices differ in count";
    int n = static_cast<int>(vertices.size());
    // With four vertices the valid indices are 0 to 3, so 4 is refused; with no vertices every
    // index is.
    if (std::any_of(indices.begin(), indices.end(), [n](int i) { return i < 0 || i >= n; }))
        return "an index points past the vertices";
    return nullptr;
}

void MeshRenderer::draw(DrawContext& ctx) {
    if (!visible || indices.empty() || color.a <= 0.0f) return;
    if (const char* why = fault()) {
        // Logged once rather than on each draw; a draw that passes the check clears reported_, so
        // a later fault is logged again.
        if (!reported_) Log::error("MeshRenderer on '" + gameObject()->path() + "' is not drawn: " + why);
        reported_ = true;
        return;
    }
    reported_ = false;
    Affine2 m = transform()->worldMatrix();
    scratch_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Color c = colors.empty() ? color
                                 : Color{colors[i].r * color.r, colors[i].g * color.g, colors[i].b * color.b,
                                         colors[i].a * color.a};
        scratch_[i] = {m.apply(vertices[i]), uvs.empty() ? Vec2{} : uvs[i], c};
    }
    ctx.drawWorldTriangles(image, scratch_, indices, blend);
}

Rect MeshRenderer::worldBounds() const {
    Affine2 m = transform()->worldMatrix();
    std::vector<Vec2> placed;
    placed.reserve(vertices.size());
    for (Vec2 v : vertices) placed.push_back(m.apply(v));
    return boundsOf(placed);
}

}  // namespace eng
