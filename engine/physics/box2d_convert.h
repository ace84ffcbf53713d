#pragma once
// Our vectors and angles (degrees) to Box2D's (radians) and back. Box2D's unit is our world unit.
#include <box2d/box2d.h>

#include <numbers>

#include "engine/core/math.h"

namespace eng {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace eng
