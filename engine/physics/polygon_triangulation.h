#pragma once
// Splits a polygon that Box2D cannot take whole (concave, or more than eight corners) into triangles.
#include <array>
#include <vector>

#include "engine/core/math.h"

namespace eng {

/// Twice the signed area: positive for counter-clockwise winding.
float signedDoubleArea(const std::vector<Vec2>& polygon);
bool isConvex(const std::vector<Vec2>& ccwPolygon);
/// Drops corners that lie on the line through their neighbours (they stall ear clipping).
void removeCollinear(std::vector<Vec2>& polygon);
/// Ear clipping of a simple counter-clockwise polygon; a self-crossing one yields what it can.
std::vector<std::array<Vec2, 3>> triangulate(const std::vector<Vec2>& ccwPolygon);

}  // namespace eng
