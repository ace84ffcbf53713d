/*
 * Works out the winding, convexity and triangles of a polygon held as a loop of corners, with
 * indices wrapping from the last to the first. The tests rest on cross, which is positive for a
 * left turn. isConvex and triangulate take left turns as outward corners, so they need
 * counter-clockwise input.
 */
#include "engine/physics/polygon_triangulation.h"

#include <cstddef>

namespace eng {
namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

float signedDoubleArea(const std::vector<Vec2>& polygon) {
    float sum = 0;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

bool isConvex(const std::vector<Vec2>& polygon) {
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i)
        if (cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]) < 0) return false;
    return true;
}

void removeCollinear(std::vector<Vec2>& polygon) {
    for (std::size_t i = 0; polygon.size() > 3 && i < polygon.size();) {
        std::size_t n = polygon.size();
        Vec2 a = polygon[(i + n - 1) % n], b = polygon[i], c = polygon[(i + 1) % n];
        // cross grows with the edge lengths, so the tolerance does too. After an erase i stays
        // put, because the next corner has moved into its slot.
        if (std::fabs(cross(a, b, c)) <= 1e-6f * (Vec2::distance(a, b) + Vec2::distance(b, c)))
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

std::vector<std::array<Vec2, 3>> triangulate(const std::vector<Vec2>& polygon) {
    std::vector<std::array<Vec2, 3>> out;
    std::vector<Vec2> rest = polygon;
    // Each pass clips an ear or moves on, so without a cap an outline with no ear left would loop
    // forever; 5 corners get at most 25 passes.
    std::size_t guard = rest.size() * rest.size();
    std::size_t i = 0;
    while (rest.size() > 3 && guard-- > 0) {
        std::size_t n = rest.size();
        Vec2 a = rest[(i + n - 1) % n], b = rest[i % n], c = rest[(i + 1) % n];
        bool ear = cross(a, b, c) > 0;
        for (std::size_t k = 0; ear && k < n; ++k) {
            Vec2 p = rest[k];
            // Compared by value, so a second corner at the same spot does not block the ear
            // either.
            if (p == a || p == b || p == c) continue;
            if (insideTriangle(p, a, b, c)) ear = false;
        }
        if (ear) {
            out.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i % n));
        } else {
            ++i;
        }
    }
    if (rest.size() == 3 && cross(rest[0], rest[1], rest[2]) > 0) out.push_back({rest[0], rest[1], rest[2]});
    return out;
}

}  // namespace eng
