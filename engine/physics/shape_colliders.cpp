/*
 * Turns each collider's fields into one part of a ShapeOutline in the object's own space. Each
 * fields() calls the base version first, so the shared collider fields are registered along with
 * the shape's own.
 */
#include "engine/physics/shape_colliders.h"

#include <array>

namespace eng {

void BoxCollider2D::fields(Fields<BoxCollider2D> f) {
    Collider2D::fields(f);
    f.add("size", &BoxCollider2D::size);
}

void BoxCollider2D::outline(ShapeOutline& out) const {
    // A size of (2, 1) gives h = (1, 0.5) and corners running counter-clockwise from (-1, -0.5).
    Vec2 h = size * 0.5f;
    std::array<Vec2, 4> corners{Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}};
    out.polygon(corners, offset);
}

void CircleCollider2D::fields(Fields<CircleCollider2D> f) {
    Collider2D::fields(f);
    f.add("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::outline(ShapeOutline& out) const { out.circle(offset, radius); }

void PolygonCollider2D::fields(Fields<PolygonCollider2D> f) {
    Collider2D::fields(f);
    f.add("points", &PolygonCollider2D::points);
}

void PolygonCollider2D::outline(ShapeOutline& out) const { out.polygon(points, offset); }

void EdgeCollider2D::fields(Fields<EdgeCollider2D> f) {
    Collider2D::fields(f);
    f.add("points", &EdgeCollider2D::points);
}

void EdgeCollider2D::outline(ShapeOutline& out) const { out.chain(points, offset); }

}  // namespace eng
