#include "engine/physics/shape_colliders.h"

#include <array>

namespace eng {

void BoxCollider2D::outline(ShapeOutline& out) const {
    Vec2 h = size * 0.5f;
    std::array<Vec2, 4> corners{Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}};
    out.polygon(corners, offset);
}

void CircleCollider2D::outline(ShapeOutline& out) const { out.circle(offset, radius); }

void PolygonCollider2D::outline(ShapeOutline& out) const { out.polygon(points, offset); }

void EdgeCollider2D::outline(ShapeOutline& out) const { out.chain(points, offset); }

}  // namespace eng
