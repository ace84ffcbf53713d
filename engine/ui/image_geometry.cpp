/*
 * Builds the mesh of an image for plain, nine-slice and partly filled looks. Fills are worked out
 * in a unit square that SquareMap projects onto both the element and the texture region, so a
 * changing amount crops the picture instead of squeezing it. appendFilled makes bars itself and
 * passes partial radial fills to appendRadial.
 */
#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace eng::ui {
namespace {

// Maps a point of the unit square (0..1, y down) to the element and to the image.
struct SquareMap {
    // Held by reference, so a map must not outlive the rectangles it was made from.
    const Rect& rect;
    const Rect& uv;
    Vec2 position(Vec2 s) const { return {rect.x + s.x * rect.w, rect.y + s.y * rect.h}; }
    Vec2 texcoord(Vec2 s) const { return {uv.x + s.x * uv.w, uv.y + s.y * uv.h}; }
};

// Where the ray from the centre at `degrees` (counter-clockwise on screen, 0 = right) leaves the
// unit square. Values a rounding error away from an edge or the middle snap onto it.
Vec2 squareEdgePoint(float degrees) {
    float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    float dx = std::cos(rad), dy = std::sin(rad);
    // Dividing by the larger component stretches the direction until it touches the square. At 45
    // degrees both are 0.707, which gives (1, 1) and so the top right corner, (1, 0) with y down.
    float m = std::max(std::fabs(dx), std::fabs(dy));
    auto snap = [](float v) {
        for (float target : {-1.0f, 0.0f, 1.0f})
            if (std::fabs(v - target) < 1e-5f) return target;
        return v;
    };
    float x = snap(dx / m), y = snap(dy / m);
    return {0.5f + 0.5f * x, 0.5f - 0.5f * y};
}

float startDegrees(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom:
            return 270;
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Top:
            return 90;
        case FillOrigin::Left:
            return 180;
    }
    // Any other value starts at the bottom.
    return 270;
}

void appendRadial(UiMesh& out, const SquareMap& map, const FillSettings& fill, Color color) {
    const float sweep = clamp01(fill.amount) * 360.0f;
    const float start = startDegrees(fill.origin);
    const float dir = fill.clockwise ? -1.0f : 1.0f;
    // The fan's rim: the start ray, each square corner the sweep passes, the end ray. Every start is
    // an edge's middle, so the corners lie 45, 135, 225 and 315 degrees into the sweep.
    std::array<float, 6> along{};
    int n = 0;
    along[static_cast<std::size_t>(n++)] = 0;
    // A corner equal to the sweep is left to the end ray, which avoids a duplicate point. Half a
    // fill clockwise from Top has sweep 180 and rim steps 0, 45, 135, 180, at screen angles 90,
    // 45, -45 and -90: the right half.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        if (corner < sweep) along[static_cast<std::size_t>(n++)] = corner;
    along[static_cast<std::size_t>(n++)] = sweep;

    Vec2 centre{0.5f, 0.5f};
    int c = out.addVertex(map.position(centre), map.texcoord(centre), color);
    int prev = -1;
    // Each rim point after the first closes a triangle with the centre and the point before it, so
    // n points make n - 1 triangles.
    for (int i = 0; i < n; ++i) {
        Vec2 s = squareEdgePoint(start + dir * along[static_cast<std::size_t>(i)]);
        int v = out.addVertex(map.position(s), map.texcoord(s), color);
        if (prev >= 0) out.addTriangle(c, prev, v);
        prev = v;
    }
}

}  // namespace

// Fits to the width first and falls back to the height when that is too tall. Aspect 1 in 200x100
// first gives 200x200, then 100x100 placed 50 in from the left. A non-positive aspect or size
// returns the rectangle as it is.
Rect fitAspect(const Rect& rect, float aspect) {
    if (aspect <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
    float w = rect.w, h = rect.w / aspect;
    if (h > rect.h) {
        h = rect.h;
        w = rect.h * aspect;
    }
    return {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
}

void appendSimple(UiMesh& out, const Rect& rect, const Rect& uv, Color color) { out.addQuad(rect, uv, color); }

void appendSliced(UiMesh& out, const Rect& rect, const Rect& uv, Insets b, const Insets& buv, bool fillCenter,
                  Color color) {
    // Borders too wide for the rectangle shrink in proportion so that they meet instead of
    // crossing: 30 and 10 in a width of 20 give k = 0.5, so 15 and 5. The texture borders are not
    // scaled, so the corner art is squeezed rather than cut.
    if (b.left + b.right > rect.w && b.left + b.right > 0) {
        float k = rect.w / (b.left + b.right);
        b.left *= k;
        b.right *= k;
    }
    if (b.top + b.bottom > rect.h && b.top + b.bottom > 0) {
        float k = rect.h / (b.top + b.bottom);
        b.top *= k;
        b.bottom *= k;
    }
    // Four cut lines per axis bound three columns and three rows; the middle cell is the one
    // fillCenter can drop.
    const float xs[4] = {rect.x, rect.x + b.left, rect.x + rect.w - b.right, rect.x + rect.w};
    const float ys[4] = {rect.y, rect.y + b.top, rect.y + rect.h - b.bottom, rect.y + rect.h};
    const float us[4] = {uv.x, uv.x + buv.left, uv.x + uv.w - buv.right, uv.x + uv.w};
    const float vs[4] = {uv.y, uv.y + buv.top, uv.y + uv.h - buv.bottom, uv.y + uv.h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (!fillCenter && row == 1 && col == 1) continue;
            out.addQuad({xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                        {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, color);
        }
}

void appendFilled(UiMesh& out, const Rect& rect, const Rect& uv, const FillSettings& fill, Color color) {
    const float f = clamp01(fill.amount);
    if (f <= 0) return;
    SquareMap map{rect, uv};
    // A full radial fill skips the fan and ends as one quad, since lo and hi keep their defaults.
    if (fill.method == FillMethod::Radial360 && f < 1) {
        appendRadial(out, map, fill, color);
        return;
    }
    // A bar: the filled part of the unit square.
    Vec2 lo{0, 0}, hi{1, 1};
    // Bars grow from the left or the bottom unless the origin is Right or Top. Amount 0.25 from
    // Right keeps x from 0.75 to 1.
    if (fill.method == FillMethod::Horizontal) {
        if (fill.origin == FillOrigin::Right)
            lo.x = 1 - f;
        else
            hi.x = f;
    } else if (fill.method == FillMethod::Vertical) {
        if (fill.origin == FillOrigin::Top)
            hi.y = f;
        else
            lo.y = 1 - f;
    }
    Vec2 p0 = map.position(lo), p1 = map.position(hi), t0 = map.texcoord(lo), t1 = map.texcoord(hi);
    out.addQuad({p0.x, p0.y, p1.x - p0.x, p1.y - p0.y}, {t0.x, t0.y, t1.x - t0.x, t1.y - t0.y}, color);
}

}  // namespace eng::ui
