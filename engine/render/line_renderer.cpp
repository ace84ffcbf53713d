/*
 * Turns a list of points into a triangle strip of constant width with rounded outer corners, and
 * draws it in world space. buildLineMesh cleans the points and sends each corner through Strip,
 * which appends left and right vertex pairs. The renderer supplies world points and keeps the
 * resulting arrays as members.
 */
#include "engine/render/line_renderer.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/bounds.h"

namespace eng {
namespace {

constexpr float kMergeDistance = 1e-5f;
constexpr float kArcStep = std::numbers::pi_v<float> / 8;  // outer corners get a vertex every 22.5 degrees
constexpr float kMaxMiter = 4.0f;                          // inner corners reach at most this many half-widths

// A quarter turn counterclockwise with y up, so it points to the left of the direction of travel.
Vec2 perpendicular(Vec2 d) { return {-d.y, d.x}; }
Vec2 rotate(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Writes into the caller's arrays, which must start empty: pair takes an empty vertex array as the
// start of the strip.
struct Strip {
    std::vector<Vertex>& vertices;
    std::vector<int>& indices;
    Color color;

    /// Adds the next left/right pair and the two triangles joining it to the previous pair.
    void pair(Vec2 left, Vec2 right) {
        int n = static_cast<int>(vertices.size());
        vertices.push_back({left, {}, color});
        vertices.push_back({right, {}, color});
        if (n == 0) return;
        // The second pair has n = 2 and adds triangles 0, 1, 2 and 1, 3, 2, which share the
        // diagonal from 1 to 2.
        indices.insert(indices.end(), {n - 2, n - 1, n, n - 1, n + 1, n});
    }

    /// The pairs at a corner where the direction turns from d0 to d1 (both unit length).
    void corner(Vec2 p, Vec2 d0, Vec2 d1, float halfWidth) {
        Vec2 n0 = perpendicular(d0), n1 = perpendicular(d1);
        float turn = std::atan2(d0.x * d1.y - d0.y * d1.x, Vec2::dot(d0, d1));
        Vec2 m = (n0 + n1).normalized();
        // The dot product is the cosine of half the turn, so a 90 degree corner reaches 1.41
        // half-widths. The floor of a quarter takes effect beyond about 151 degrees, where the
        // miter would shoot far out.
        float miter = halfWidth / std::max(Vec2::dot(m, n0), 1.0f / kMaxMiter);
        // A slight bend needs only one mitered pair. In an exact reversal the normals cancel and m
        // has no direction to offer.
        if (std::fabs(turn) < kArcStep || m == Vec2{}) {
            pair(p + m * miter, p - m * miter);
            return;
        }
        // The inner side meets at the miter point; the outer side sweeps an arc round the corner.
        bool left = turn > 0;
        Vec2 inner = left ? p + m * miter : p - m * miter;
        Vec2 outer = (left ? -n0 : n0) * halfWidth;
        // A 60 degree turn gives 2.67, rounded up to 3 steps of 20 degrees, hence four pairs.
        int steps = static_cast<int>(std::ceil(std::fabs(turn) / kArcStep));
        for (int i = 0; i <= steps; ++i) {
            Vec2 o = p + rotate(outer, turn * static_cast<float>(i) / static_cast<float>(steps));
            if (left)
                pair(inner, o);
            else
                pair(o, inner);
        }
    }
};

}  // namespace

void buildLineMesh(const std::vector<Vec2>& input, float width, bool loop, Color color, std::vector<Vertex>& vertices,
                   std::vector<int>& indices) {
    vertices.clear();
    indices.clear();
    std::vector<Vec2> p;
    p.reserve(input.size());
    // Repeated points must go, because a segment without length has no direction for the corners.
    for (Vec2 q : input)
        if (p.empty() || Vec2::distance(p.back(), q) > kMergeDistance) p.push_back(q);
    // A loop whose last point repeats the first would otherwise have such a segment where it
    // closes.
    if (loop && p.size() > 2 && Vec2::distance(p.front(), p.back()) <= kMergeDistance) p.pop_back();
    std::size_t n = p.size();
    if (n < 2 || width <= 0) return;
    float hw = width * 0.5f;
    Strip strip{vertices, indices, color};
    auto dir = [&](std::size_t from, std::size_t to) { return (p[to] - p[from]).normalized(); };
    // A loop of two points encloses nothing and is drawn as an open line.
    if (loop && n > 2) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping at i = 0.
        for (std::size_t i = 0; i < n; ++i) strip.corner(p[i], dir((i + n - 1) % n, i), dir(i, (i + 1) % n), hw);
        // Close the strip onto the first corner's first pair.
        strip.pair(vertices[0].position, vertices[1].position);
        return;
    }
    // Open ends are cut square, at right angles to their segment.
    Vec2 first = perpendicular(dir(0, 1)) * hw;
    strip.pair(p[0] + first, p[0] - first);
    for (std::size_t i = 1; i + 1 < n; ++i) strip.corner(p[i], dir(i - 1, i), dir(i, i + 1), hw);
    Vec2 last = perpendicular(dir(n - 2, n - 1)) * hw;
    strip.pair(p[n - 1] + last, p[n - 1] - last);
}

void LineRenderer::fields(Fields<LineRenderer> f) {
    Renderer::fields(f);
    f.add("points", &LineRenderer::points);
    f.add("useWorldSpace", &LineRenderer::useWorldSpace);
    f.add("width", &LineRenderer::width);
    f.add("color", &LineRenderer::color);
    f.add("loop", &LineRenderer::loop);
}

std::vector<Vec2> LineRenderer::worldPoints() const {
    std::vector<Vec2> out;
    out.reserve(points.size());
    // The identity matrix leaves world points as they are; local points follow the object. The
    // width is not transformed in either case.
    Affine2 m = useWorldSpace ? Affine2{} : transform()->worldMatrix();
    for (const Vec3& q : points) out.push_back(m.apply(q.xy()));
    return out;
}

void LineRenderer::draw(DrawContext& ctx) {
    if (!visible || color.a <= 0.0f) return;
    buildLineMesh(worldPoints(), width, loop, color, vertices_, indices_);
    // Fewer than two distinct points or no positive width leave the mesh empty, and nothing is
    // drawn.
    if (!indices_.empty()) ctx.drawWorldTriangles(nullptr, vertices_, indices_);
}

Rect LineRenderer::worldBounds() const { return boundsOf(worldPoints(), width * 0.5f); }

}  // namespace eng
