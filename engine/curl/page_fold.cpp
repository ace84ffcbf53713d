#include "engine/curl/page_fold.h"

#include <cmath>

namespace eng {
namespace {

float polygonArea(const std::vector<FoldVertex>& poly) {
    float twice = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i].position, b = poly[(i + 1) % poly.size()].position;
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

/// The part of a convex polygon where side(p) >= 0 (Sutherland-Hodgman against one line).
template <class Side>
std::vector<FoldVertex> clip(const FoldVertex* poly, std::size_t count, Side side) {
    std::vector<FoldVertex> out;
    for (std::size_t i = 0; i < count; ++i) {
        const FoldVertex& a = poly[i];
        const FoldVertex& b = poly[(i + 1) % count];
        float sa = side(a.position), sb = side(b.position);
        if (sa >= 0) out.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            float t = sa / (sa - sb);
            out.push_back({Vec2::lerp(a.position, b.position, t), Vec2::lerp(a.uv, b.uv, t), 0});
        }
    }
    return out;
}

}  // namespace

float PageQuad::area() const {
    std::vector<FoldVertex> poly(std::begin(corners), std::end(corners));
    return polygonArea(poly);
}

PageFold foldPage(const PageQuad& page, Vec2 grabbed, Vec2 to) {
    PageFold fold;
    Vec2 d = to - grabbed;
    float length = d.length();
    Vec2 n = length > 1e-5f ? d / length : Vec2{};
    // Pulled nowhere, or away from the page: no fold line crosses it, so it stays flat.
    float reach = 0;
    for (const auto& c : page.corners) reach = std::fmax(reach, Vec2::dot(c.position - grabbed, n));
    if (reach <= 1e-5f) {
        fold.flat.assign(std::begin(page.corners), std::end(page.corners));
        return fold;
    }
    Vec2 mid = (grabbed + to) * 0.5f;
    auto beyond = [&](Vec2 p) { return Vec2::dot(p - mid, n); };  // > 0: the side that stays flat
    fold.flat = clip(page.corners, 4, beyond);
    fold.turned = clip(page.corners, 4, [&](Vec2 p) { return -beyond(p); });
    for (auto& v : fold.flat) v.depth = beyond(v.position);
    for (auto& v : fold.turned) {
        float s = beyond(v.position);
        v.depth = -s;
        v.position = v.position - n * (2.0f * s);
    }
    float whole = page.area();
    fold.turnedFraction = whole > 0 ? std::fmin(polygonArea(fold.turned) / whole, 1.0f) : 0.0f;
    return fold;
}

Vec2 fullTurnPoint(const PageQuad& page, Vec2 grabbed, Vec2 towards) {
    Vec2 n = (towards - grabbed).normalized();
    if (n == Vec2{}) return towards;
    // The fold line lies halfway to the returned point, so it must pass beyond the farthest corner.
    float reach = 0;
    for (const auto& c : page.corners) reach = std::fmax(reach, Vec2::dot(c.position - grabbed, n));
    return grabbed + n * (2.0f * reach + 1e-3f);
}

}  // namespace eng
