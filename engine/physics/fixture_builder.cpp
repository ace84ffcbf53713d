/*
 * Builds the Box2D fixtures for a collider's outline. createFixtures maps each part into the
 * body's frame first, so the size limits apply to the final, scaled shape. Builder then cleans the
 * points, rejects what has collapsed and cuts polygons that Box2D cannot take whole into
 * triangles. The resulting shapes all pass through add, which gives them the same options and
 * appends the fixture to the caller's list.
 */
#include "engine/physics/fixture_builder.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/polygon_triangulation.h"

namespace eng {
namespace {

// Box2D welds corners closer than half its linear slop; stay clear of that and of slivers.
constexpr float kMinEdge = b2_linearSlop;
// Doubled to match signedDoubleArea. A right triangle with both legs one slop long has a double
// area of slop squared, half this limit, and is dropped.
constexpr float kMinDoubleArea = 2.0f * b2_linearSlop * b2_linearSlop;

// Holds references to the body, the options and the output list, so it must not outlive them.
class Builder {
public:
    Builder(b2Body& body, const FixtureOptions& options, std::vector<b2Fixture*>& out)
        : body_(body), options_(options), out_(out) {}

    void polygon(std::vector<Vec2> points) {
        removeNearDuplicates(points);
        removeCollinear(points);
        float area = signedDoubleArea(points);
        if (points.size() < 3 || std::fabs(area) < kMinDoubleArea) {
            Log::error(cat(options_.owner, ": polygon has no area; the collider is left without it"));
            return;
        }
        // A mirroring scale flips the winding. Reversing makes the area positive again, and the
        // filter below keeps only triangles of positive area.
        if (area < 0) std::reverse(points.begin(), points.end());
        // A square goes in as one fixture; a dent or too many corners means one fixture per
        // triangle.
        if (points.size() <= b2_maxPolygonVertices && isConvex(points)) {
            convex(points.data(), points.size());
            return;
        }
        for (auto& t : triangulate(points))
            if (signedDoubleArea({t[0], t[1], t[2]}) >= kMinDoubleArea) convex(t.data(), 3);
    }

    void circle(Vec2 center, float radius) {
        // Written as a negation so that a NaN radius is rejected too.
        if (!(radius > 0)) {
            Log::error(cat(options_.owner, ": circle radius must be above zero; the collider is left without it"));
            return;
        }
        b2CircleShape shape;
        shape.m_p = toB2(center);
        shape.m_radius = radius;
        add(shape);
    }

    void chain(std::vector<Vec2> points) {
        // An open chain may end where it began, so its two ends are not compared.
        removeNearDuplicates(points, false);
        if (points.size() < 2) {
            Log::error(cat(options_.owner, ": edge needs two points apart; the collider is left without it"));
            return;
        }
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            b2EdgeShape shape;
            shape.SetTwoSided(toB2(points[i]), toB2(points[i + 1]));
            add(shape);
        }
    }

private:
    static void removeNearDuplicates(std::vector<Vec2>& points, bool closed = true) {
        std::vector<Vec2> kept;
        for (Vec2 p : points)
            if (kept.empty() || Vec2::distance(kept.back(), p) >= kMinEdge) kept.push_back(p);
        // In a closed shape the last point also neighbours the first, a pair the loop above never
        // compares.
        if (closed)
            while (kept.size() > 1 && Vec2::distance(kept.front(), kept.back()) < kMinEdge) kept.pop_back();
        points = std::move(kept);
    }

    void convex(const Vec2* points, std::size_t count) {
        // Callers pass at most b2_maxPolygonVertices points, which is all this array holds.
        b2Vec2 v[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < count; ++i) v[i] = toB2(points[i]);
        b2PolygonShape shape;
        shape.Set(v, static_cast<int32>(count));
        add(shape);
    }

    void add(const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1.0f;
        def.isSensor = options_.sensor;
        def.userData.pointer = options_.userData;
        out_.push_back(body_.CreateFixture(&def));
    }

    b2Body& body_;
    const FixtureOptions& options_;
    std::vector<b2Fixture*>& out_;
};

}  // namespace

void createFixtures(b2Body& body, const ShapeOutline& outline, const Affine2& toBody, const FixtureOptions& options,
                    std::vector<b2Fixture*>& out) {
    Builder builder(body, options, out);
    for (const auto& part : outline.parts()) {
        std::vector<Vec2> mapped;
        for (Vec2 p : outline.points(part)) mapped.push_back(toBody.apply(p));
        switch (part.kind) {
            case ShapeOutline::Kind::Polygon:
                builder.polygon(std::move(mapped));
                break;
            case ShapeOutline::Kind::Chain:
                builder.chain(std::move(mapped));
                break;
            case ShapeOutline::Kind::Circle: {
                // Like a sprite, a circle grows with the larger of its two scales.
                float scale = std::max(Vec2{toBody.a, toBody.b}.length(), Vec2{toBody.c, toBody.d}.length());
                // The lengths of the two axis vectors are scales without sign or rotation: lengths
                // 2 and 3 turn a radius of 0.5 into 1.5.
                builder.circle(mapped[0], part.radius * scale);
                break;
            }
        }
    }
}

}  // namespace eng
