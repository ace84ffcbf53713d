#pragma once
// A collider's shapes in its own object's space, as plain numbers. Fixtures are built from it, and
// comparing this step's outline with the one the fixtures were built from tells when to rebuild.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class ShapeOutline {
public:
    enum class Kind : std::uint8_t { Polygon, Circle, Chain };
    struct Part {
        Kind kind;
        std::uint32_t first;  // index of the first point
        std::uint32_t count;
        float radius;  // circles only
        bool operator==(const Part&) const = default;
    };

    void clear() {
        parts_.clear();
        points_.clear();
    }
    /// Any simple polygon, convex or not, in either winding, moved by `offset`.
    void polygon(std::span<const Vec2> points, Vec2 offset = {}) { add(Kind::Polygon, points, 0, offset); }
    void circle(Vec2 center, float radius) { add(Kind::Circle, std::span<const Vec2>(&center, 1), radius, {}); }
    /// An open line through the points, moved by `offset`.
    void chain(std::span<const Vec2> points, Vec2 offset = {}) { add(Kind::Chain, points, 0, offset); }

    const std::vector<Part>& parts() const { return parts_; }
    std::span<const Vec2> points(const Part& part) const { return {points_.data() + part.first, part.count}; }
    bool operator==(const ShapeOutline&) const = default;

private:
    void add(Kind kind, std::span<const Vec2> points, float radius, Vec2 offset) {
        parts_.push_back(
            {kind, static_cast<std::uint32_t>(points_.size()), static_cast<std::uint32_t>(points.size()), radius});
        for (Vec2 p : points) points_.push_back(p + offset);
    }
    std::vector<Part> parts_;
    std::vector<Vec2> points_;
};

}  // namespace eng
